/*
 * Runs the open and save commands of the page and picks the file layout from the row of the
 * selected type. One CKvLayout description serves both reading and writing, so the two directions
 * share a single order of keys; the tab-separated form goes to its own pair of methods instead.
 * Opening stages the values through ReadFile and commits them once the whole text is accepted;
 * saving builds the text in memory and goes to the disk only if the writer took every value. The
 * type is looked up through the sheet on each call, so no copy of it is kept here.
 */
#include "cfgfile/jlyv32cfgfile.h"

#include "cfgfile/cfgfileio.h"
#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "core/types/typerow.h"
#include "platform/ddx.h"
#include "platform/dlgtemplate.h"
#include "platform/filedialog.h"
#include "platform/tabctrl.h"
#include "platform/textcodec.h"

namespace {

const char kErrorCaption[] = "错误";
const char kBadFormat[] = "文件格式有误！";
const char kNoFile[] = "该仪表类型没有组态文件";

// The tab text the sheet shows for its page i (the page's caption before the sheet has a window).
std::string TabText(CSetCfgSheet* sheet, int i) {
    if (CTabCtrl* tab = sheet->GetTabControl()) return tab->GetItemText(i).str();
    return sheet->GetPage(i)->GetCaption().str();
}

// The tab text of page on the sheet (empty when the sheet does not hold it).
std::string PageName(CSetCfgSheet* sheet, const CPropertyPage* page) {
    // Pages are matched by address, so the writer's section page must be the very object the sheet
    // holds; a copy would give an empty name.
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
    // A template already registered under this id is left alone, so constructing the page again
    // does not register it twice.
    if (!FindDlgTemplate(IDD)) RegisterDlgTemplate(Template());
}

CJlyV32CfgFile::~CJlyV32CfgFile() = default;

void CJlyV32CfgFile::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, 1725, m_strFilePath);
}

// Both handlers ask this before they show a file dialog. FileLayout plays no part in the answer;
// only the kind does.
bool CJlyV32CfgFile::KeepsFile(const TypeRow& type) {
    return type.file.kind == FileKind::KeyValue || type.file.kind == FileKind::Tabbed;
}

// Null when the page has no sheet or sits in a sheet of another class. Callers have to test for
// it; the Describe functions answer it with an empty layout.
CSetCfgSheet* CJlyV32CfgFile::Sheet() const { return dynamic_cast<CSetCfgSheet*>(GetSheet()); }

const TypeRow& CJlyV32CfgFile::Type() const {
    CSetCfgSheet* sheet = Sheet();
    return CMainDlg::TypeOf(sheet ? sheet->m_pMainDlg : nullptr);
}

CString CJlyV32CfgFile::Version() const {
    CSetCfgSheet* sheet = Sheet();
    return sheet && sheet->m_pMainDlg ? sheet->m_pMainDlg->m_strVersion : CString();
}

// The version matters to the recorder layouts alone, which choose their system section by it.
// There is no default label: a layout added to the enum without a case here also ends at the empty
// layout.
CKvLayout CJlyV32CfgFile::DescribeFile(const TypeRow& type) {
    const CString version = Version();
    switch (type.file.layout) {
    case FileLayout::RB00: return DescribeRB00File();
    case FileLayout::RC00: return DescribeRC00File();
    case FileLayout::RH00: return DescribeRH00File();
    case FileLayout::RD00: return DescribeRD00File();
    case FileLayout::RD01: return DescribeRD01File();
    case FileLayout::RF01: return DescribeRF01File();
    case FileLayout::Dorvik: return DescribeDorvikFile();
    case FileLayout::RF00: return DescribeRF00File();
    case FileLayout::LG00: return DescribeLG00File();
    case FileLayout::LG10: return DescribeLG10File();
    case FileLayout::LG20: return DescribeLG20File();
    case FileLayout::LJ00: return DescribeLJ00File();
    case FileLayout::LJ40: return DescribeLJ40File();
    case FileLayout::NS00: return DescribeNS00File();
    case FileLayout::GA00: return DescribeGA00File();
    case FileLayout::GE00: return DescribeGE00File();
    case FileLayout::GC00: return DescribeGC00File();
    case FileLayout::GF00: return DescribeGF00File();
    case FileLayout::GH00: return DescribeGH00File();
    case FileLayout::GK20: return DescribeGK20File();
    case FileLayout::NW00: return DescribeNW00File();
    // GK00 and GK30 share one description. The flag selects the header and the composition page,
    // and true leaves out the payment and batch-control sections.
    case FileLayout::GK00: return DescribeGK00File(false);
    case FileLayout::GK30: return DescribeGK00File(true);
    case FileLayout::V16Recorder: return DescribeXD00File(type, version);
    case FileLayout::XF00: return DescribeXF00File(type, version);
    case FileLayout::FlowRecorder: return DescribeFlowRecorderFile(type, version);
    case FileLayout::UltraThin: return DescribeUltraThinFile(type);
    case FileLayout::ZD00: return DescribeZD00File();
    case FileLayout::None:
    case FileLayout::XT00: break;
    }
    return CKvLayout();
}

// A result of 1 means the values are staged, not that the pages have changed; the caller still has
// to commit the reader.
int CJlyV32CfgFile::ReadFile(CCfgReader& r) {
    const TypeRow& type = Type();
    if (type.file.kind == FileKind::Tabbed) return ReadTabFile(r);
    if (type.file.kind != FileKind::KeyValue) return 0;
    const CKvLayout lay = DescribeFile(type);
    // The size test turns an empty layout, such as a page without a sheet gets, into 0 whatever
    // Read would answer for it.
    return lay.Size() > 0 && lay.Read(r) ? 1 : 0;
}

int CJlyV32CfgFile::WriteFile(CCfgWriter& w) {
    const TypeRow& type = Type();
    if (type.file.kind == FileKind::Tabbed) return WriteTabFile(w);
    if (type.file.kind != FileKind::KeyValue) return 0;
    const CKvLayout lay = DescribeFile(type);
    return lay.Size() > 0 && lay.Write(w) ? 1 : 0;
}

// A message box owned by the sheet (the page's own window when it stands alone).
int CJlyV32CfgFile::Message(const CString& text) {
    CSetCfgSheet* sheet = Sheet();
    if (sheet && sheet->GetSafeHwnd()) return sheet->MessageBox(text, kErrorCaption, MB_OK | MB_ICONERROR);
    return AfxMessageBox(text, MB_OK | MB_ICONERROR);
}

void CJlyV32CfgFile::OnOpenCfgFile() {
    if (!KeepsFile(Type())) {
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
    // The bound is 4u << 20, that is 4194304 bytes. Too large a file gets the bad-format message,
    // while any other failure to load names the path.
    switch (CCfgFileIo::Load(path, kMaxFileBytes, bytes)) {
    case CCfgFileIo::kLoaded: {
        // After the family's last key only blank lines may follow.
        CCfgReader reader(bytes);
        // SkipSpace must come after ReadFile, as it looks at what the layout left over; text still
        // there refuses the file although every key was read.
        if (ReadFile(reader) && !reader.SkipSpace()) {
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
    // Puts m_strFilePath back into the edit: the new path after a load, the former one after a
    // refusal.
    UpdateData(FALSE);
}

void CJlyV32CfgFile::OnSaveCfgFile() {
    // Takes the edit's text into m_strFilePath first, so that the UpdateData(FALSE) at the end
    // shows the same text again and not an older path.
    UpdateData(TRUE);
    if (!KeepsFile(Type())) {
        Message(kNoFile);
        return;
    }
    CFileDialog dlg(FALSE, "KVF", "cfg0001.kvf", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "kvf Files(*.kvf)|*.kvf|All Files(*.*)|*.*||", nullptr);
    if (dlg.DoModal() != IDOK) return;
    CString path = dlg.GetPathName();
    if (path.IsEmpty()) return;

    CCfgWriter writer;
    // Has to be set before WriteFile, because the message is composed when a value is refused and
    // could not name the page otherwise.
    writer.SetPageNames([sheet = Sheet()](const CPropertyPage* page) { return PageName(sheet, page); });
    WriteFile(writer);
    // What the file could not carry, or its reader would refuse, is named and nothing is written;
    // a file the system did not let be written is named with the system's reason below it.
    int err = 0;
    // The order matters: a named value comes first, then a failure without a message, and Save is
    // called only when neither applies.
    if (!writer.Error().empty()) Message(CString(writer.Error()));
    else if (!writer.Ok()) Message("无法保存文件：" + path);
    else if (!CCfgFileIo::Save(path, writer.Bytes(), &err))
        Message("无法保存文件：" + path + "\n" + CString(platform::SystemErrorText(err)));
    UpdateData(FALSE);
}
