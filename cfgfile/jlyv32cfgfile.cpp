#include "cfgfile/jlyv32cfgfile.h"

#include "cfgfile/cfgfileio.h"
#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "platform/ddx.h"
#include "platform/filedialog.h"
#include "platform/tabctrl.h"
#include "resources/pagetemplates.h"

namespace {

const char kErrorCaption[] = "错误";
const char kBadFormat[] = "文件格式有误！";
const char kNoFile[] = "该仪表类型没有组态文件";

struct DispatchRow {
    int model;
    CJlyV32CfgFile::Family family;
};

// Model index -> family routines. A type without a row keeps no file (HasNoFile) and says
// so instead of writing or reading anything.
const DispatchRow kDispatch[] = {
    {2, {&CJlyV32CfgFile::LoadRB00File, &CJlyV32CfgFile::SaveRB00File}},
    {3, {&CJlyV32CfgFile::LoadRC00File, &CJlyV32CfgFile::SaveRC00File}},
    {4, {&CJlyV32CfgFile::LoadRD00File, &CJlyV32CfgFile::SaveRD00File}},
    {5, {&CJlyV32CfgFile::LoadRD01File, &CJlyV32CfgFile::SaveRD01File}},
    {6, {&CJlyV32CfgFile::LoadRF00File, &CJlyV32CfgFile::SaveRF00File}},
    {7, {&CJlyV32CfgFile::LoadRF01File, &CJlyV32CfgFile::SaveRF01File}},
    {8, {&CJlyV32CfgFile::LoadDorvikFile, &CJlyV32CfgFile::SaveDorvikFile}},
    {9, {&CJlyV32CfgFile::LoadRH00File, &CJlyV32CfgFile::SaveRH00File}},
    {10, {&CJlyV32CfgFile::LoadLG00File, &CJlyV32CfgFile::SaveLG00File}},
    {11, {&CJlyV32CfgFile::LoadLG10File, &CJlyV32CfgFile::SaveLG10File}},
    {12, {&CJlyV32CfgFile::LoadLG20File, &CJlyV32CfgFile::SaveLG20File}},
    {13, {&CJlyV32CfgFile::LoadLJ00File, &CJlyV32CfgFile::SaveLJ00File}},
    {14, {&CJlyV32CfgFile::LoadLJ40File, &CJlyV32CfgFile::SaveLJ40File}},
    {15, {&CJlyV32CfgFile::LoadLJ00File, &CJlyV32CfgFile::SaveLJ00File}},
    {16, {&CJlyV32CfgFile::LoadLJ00File, &CJlyV32CfgFile::SaveLJ00File}},
    {18, {&CJlyV32CfgFile::LoadNS00File, &CJlyV32CfgFile::SaveNS00File}},
    {20, {&CJlyV32CfgFile::LoadNW00File, &CJlyV32CfgFile::SaveNW00File}},
    {21, {&CJlyV32CfgFile::LoadNW00File, &CJlyV32CfgFile::SaveNW00File}},
    {23, {&CJlyV32CfgFile::LoadGA00File, &CJlyV32CfgFile::SaveGA00File}},
    {24, {&CJlyV32CfgFile::LoadGC00File, &CJlyV32CfgFile::SaveGC00File}},
    {25, {&CJlyV32CfgFile::LoadGE00File, &CJlyV32CfgFile::SaveGE00File}},
    {26, {&CJlyV32CfgFile::LoadGF00File, &CJlyV32CfgFile::SaveGF00File}},
    {27, {&CJlyV32CfgFile::LoadGH00File, &CJlyV32CfgFile::SaveGH00File}},
    {28, {&CJlyV32CfgFile::LoadGK00File, &CJlyV32CfgFile::SaveGK00File}},
    {29, {&CJlyV32CfgFile::LoadGK20File, &CJlyV32CfgFile::SaveGK20File}},
    {30, {&CJlyV32CfgFile::LoadGK00File, &CJlyV32CfgFile::SaveGK00File}},
    {32, {&CJlyV32CfgFile::LoadXD00File, &CJlyV32CfgFile::SaveXD00File}},
    {33, {&CJlyV32CfgFile::LoadXP00File, &CJlyV32CfgFile::SaveXP00File}},
    {35, {&CJlyV32CfgFile::LoadXF00File, &CJlyV32CfgFile::SaveXF00File}},
    {36, {&CJlyV32CfgFile::LoadXD00CFile, &CJlyV32CfgFile::SaveXD00CFile}},
    {39, {&CJlyV32CfgFile::LoadNZ10File, &CJlyV32CfgFile::SaveNZ10File}},
    {42, {&CJlyV32CfgFile::LoadZD00File, &CJlyV32CfgFile::SaveZD00File}},
    {44, {&CJlyV32CfgFile::LoadVB10File, &CJlyV32CfgFile::SaveVB10File}},
    {45, {&CJlyV32CfgFile::LoadVB60File, &CJlyV32CfgFile::SaveVB60File}},
    {46, {&CJlyV32CfgFile::LoadVB30File, &CJlyV32CfgFile::SaveVB30File}},
    {47, {&CJlyV32CfgFile::LoadVB10File, &CJlyV32CfgFile::SaveVB10File}},
    {48, {&CJlyV32CfgFile::LoadVB60File, &CJlyV32CfgFile::SaveVB60File}},
    {49, {&CJlyV32CfgFile::LoadVB30File, &CJlyV32CfgFile::SaveVB30File}},
    {50, {&CJlyV32CfgFile::LoadVB10File, &CJlyV32CfgFile::SaveVB10File}},
    {51, {&CJlyV32CfgFile::LoadVB60File, &CJlyV32CfgFile::SaveVB60File}},
    {52, {&CJlyV32CfgFile::LoadVB30File, &CJlyV32CfgFile::SaveVB30File}},
    {56, {&CJlyV32CfgFile::LoadVB10File, &CJlyV32CfgFile::SaveVB10File}},
    {58, {&CJlyV32CfgFile::LoadXT00File, &CJlyV32CfgFile::SaveXT00File}},
};

// The tab text the sheet shows for its page i (the page's caption before the sheet has a window).
std::string TabText(CSetCfgSheet* sheet, int i) {
    if (CTabCtrl* tab = sheet->GetTabControl()) return tab->GetItemText(i).str();
    return sheet->GetPage(i)->GetCaption().str();
}

// The tab text of page on the sheet (empty when the sheet does not hold it).
std::string PageName(CSetCfgSheet* sheet, const CPropertyPage* page) {
    if (sheet)
        for (int i = 0; i < sheet->GetPageCount(); ++i)
            if (sheet->GetPage(i) == page) return TabText(sheet, i);
    return {};
}

}  // namespace

BEGIN_MESSAGE_MAP(CJlyV32CfgFile, CPropertyPage)
    ON_BN_CLICKED(1087, &CJlyV32CfgFile::OnOpenCfgFile)
    ON_BN_CLICKED(1022, &CJlyV32CfgFile::OnSaveCfgFile)
END_MESSAGE_MAP()

CJlyV32CfgFile::CJlyV32CfgFile() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &JlyV32CfgFileTemplate);
}

CJlyV32CfgFile::~CJlyV32CfgFile() = default;

void CJlyV32CfgFile::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, 1725, m_strFilePath);
}

const CJlyV32CfgFile::Family* CJlyV32CfgFile::FamilyOf(int model) {
    for (const DispatchRow& row : kDispatch)
        if (row.model == model) return &row.family;
    return nullptr;
}

bool CJlyV32CfgFile::HasNoFile(int model) { return model == 19 || model == 22 || model == 37 || model == 38; }

CSetCfgSheet* CJlyV32CfgFile::Sheet() const { return dynamic_cast<CSetCfgSheet*>(GetSheet()); }

int CJlyV32CfgFile::ModelIndex() const {
    CSetCfgSheet* sheet = Sheet();
    return sheet && sheet->m_pMainDlg ? sheet->m_pMainDlg->m_nModelIndex : -1;
}

// A message box owned by the sheet (the page's own window when it stands alone).
int CJlyV32CfgFile::Message(const CString& text) {
    CSetCfgSheet* sheet = Sheet();
    if (sheet && sheet->GetSafeHwnd()) return sheet->MessageBox(text, kErrorCaption, MB_OK | MB_ICONERROR);
    return AfxMessageBox(text, MB_OK | MB_ICONERROR);
}

void CJlyV32CfgFile::OnOpenCfgFile() {
    const int model = ModelIndex();
    const Family* family = FamilyOf(model);
    if (!family) {
        Message(kNoFile);
        return;
    }
    CFileDialog dlg(TRUE, "*", "*.kvf", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                    "All Files(*.kvf)|*.kvf|All Files (*.*)|*.*||", nullptr);
    if (dlg.DoModal() != IDOK) return;
    CString path = dlg.GetPathName();
    if (path.IsEmpty()) return;

    // A file refused or unread changes nothing, the path shown included.
    std::string bytes;
    switch (CCfgFileIo::Load(path, kMaxFileBytes, bytes)) {
    case CCfgFileIo::kLoaded: {
        // After the family's last key only blank lines may follow.
        CCfgReader reader(bytes);
        if ((this->*family->load)(reader, model) && !reader.SkipSpace()) {
            reader.Commit();
            m_strFilePath = path;
        } else {
            Message(kBadFormat);
        }
        break;
    }
    case CCfgFileIo::kTooLarge: Message(kBadFormat); break;  // no saved file comes near the bound
    default: Message("无法打开文件：" + path); break;
    }
    UpdateData(FALSE);
}

void CJlyV32CfgFile::OnSaveCfgFile() {
    UpdateData(TRUE);
    const int model = ModelIndex();
    const Family* family = FamilyOf(model);
    if (!family) {
        Message(kNoFile);
        return;
    }
    CFileDialog dlg(FALSE, "KVF", "cfg0001.kvf", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "kvf Files(*.kvf)|*.kvf|All Files(*.*)|*.*||", nullptr);
    if (dlg.DoModal() != IDOK) return;
    CString path = dlg.GetPathName();
    if (path.IsEmpty()) return;

    CCfgWriter writer;
    writer.SetPageNames([sheet = Sheet()](const CPropertyPage* page) { return PageName(sheet, page); });
    (this->*family->save)(writer, model);
    // What the file could not carry, or its reader would refuse, is named and nothing is written.
    if (!writer.Error().empty()) Message(CString(writer.Error()));
    else if (!writer.Ok() || !CCfgFileIo::Save(path, writer.Bytes())) Message("无法保存文件：" + path);
    UpdateData(FALSE);
}

int CJlyV32CfgFile::ReadLayout(const CKvLayout& lay, CCfgReader& r) { return lay.Size() > 0 && lay.Read(r) ? 1 : 0; }

int CJlyV32CfgFile::WriteLayout(const CKvLayout& lay, CCfgWriter& w) { return lay.Size() > 0 && lay.Write(w) ? 1 : 0; }
