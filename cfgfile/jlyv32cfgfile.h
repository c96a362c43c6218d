// Configuration page "组态文件" (dialog 374), the last page of the
// configuration sheet: saves the values of the sheet's other pages as a
// configuration file and loads them back, in the layout of the instrument
// family of the selected type.
//
// A family is a pair of routines: Save<Family>File describes and writes the
// file into a CCfgWriter, Load<Family>File reads it from a CCfgReader,
// staging every value; the open handler commits the reader only when the
// whole file was read, so a refused file changes no page. The dispatch
// table (jlyv32cfgfile.cpp) maps model indices to families; the LED
// families live in jlyv32cfgfile_led.cpp.
#pragma once

#include "cfgfile/cfgreader.h"
#include "cfgfile/cfgwriter.h"
#include "cfgfile/kvlayout.h"
#include "platform/propertypage.h"

class CSetCfgSheet;

class CJlyV32CfgFile : public CPropertyPage {
public:
    enum { IDD = 374 };
    // The largest file the page reads: far beyond what any family writes (well under 1 MB).
    static constexpr size_t kMaxFileBytes = 4u << 20;

    CJlyV32CfgFile();
    ~CJlyV32CfgFile() override;

    // Handlers of 1087 "打开组态文件" and 1022 "保存组态文件".
    void OnOpenCfgFile();
    void OnSaveCfgFile();

    // A family's routines for model index `model`: null when the type has none.
    struct Family {
        int (CJlyV32CfgFile::*load)(CCfgReader&, int model);
        int (CJlyV32CfgFile::*save)(CCfgWriter&, int model);
    };
    static const Family* FamilyOf(int model);
    // Model indices whose type keeps no configuration file at all.
    static bool HasNoFile(int model);
    // A family routine's result for its layout: 1 when the layout is there and every line was
    // read (staged) or written, else 0.
    static int ReadLayout(const CKvLayout& lay, CCfgReader& r);
    static int WriteLayout(const CKvLayout& lay, CCfgWriter& w);

    // Family routines: 1 when the file was read (staged) or written, 0 otherwise.
    int LoadRB00File(CCfgReader& r, int model);
    int SaveRB00File(CCfgWriter& w, int model);
    int LoadRC00File(CCfgReader& r, int model);
    int SaveRC00File(CCfgWriter& w, int model);
    int LoadRH00File(CCfgReader& r, int model);
    int SaveRH00File(CCfgWriter& w, int model);
    int LoadRD00File(CCfgReader& r, int model);
    int SaveRD00File(CCfgWriter& w, int model);
    int LoadRD01File(CCfgReader& r, int model);
    int SaveRD01File(CCfgWriter& w, int model);
    int LoadRF01File(CCfgReader& r, int model);
    int SaveRF01File(CCfgWriter& w, int model);
    int LoadDorvikFile(CCfgReader& r, int model);
    int SaveDorvikFile(CCfgWriter& w, int model);
    int LoadRF00File(CCfgReader& r, int model);
    int SaveRF00File(CCfgWriter& w, int model);
    int LoadLG00File(CCfgReader& r, int model);
    int SaveLG00File(CCfgWriter& w, int model);
    int LoadLG10File(CCfgReader& r, int model);
    int SaveLG10File(CCfgWriter& w, int model);
    int LoadLG20File(CCfgReader& r, int model);
    int SaveLG20File(CCfgWriter& w, int model);
    int LoadLJ00File(CCfgReader& r, int model);
    int SaveLJ00File(CCfgWriter& w, int model);
    int LoadLJ40File(CCfgReader& r, int model);
    int SaveLJ40File(CCfgWriter& w, int model);
    int LoadNS00File(CCfgReader& r, int model);
    int SaveNS00File(CCfgWriter& w, int model);
    int LoadGA00File(CCfgReader& r, int model);
    int SaveGA00File(CCfgWriter& w, int model);
    int LoadGE00File(CCfgReader& r, int model);
    int SaveGE00File(CCfgWriter& w, int model);
    int LoadGC00File(CCfgReader& r, int model);
    int SaveGC00File(CCfgWriter& w, int model);
    int LoadGF00File(CCfgReader& r, int model);
    int SaveGF00File(CCfgWriter& w, int model);
    int LoadGH00File(CCfgReader& r, int model);
    int SaveGH00File(CCfgWriter& w, int model);
    int LoadGK20File(CCfgReader& r, int model);
    int SaveGK20File(CCfgWriter& w, int model);
    int LoadNW00File(CCfgReader& r, int model);
    int SaveNW00File(CCfgWriter& w, int model);
    int LoadGK00File(CCfgReader& r, int model);  // GK00 and GK30, by model index
    int SaveGK00File(CCfgWriter& w, int model);
    int LoadXD00File(CCfgReader& r, int model);
    int SaveXD00File(CCfgWriter& w, int model);
    int LoadXD00CFile(CCfgReader& r, int model);
    int SaveXD00CFile(CCfgWriter& w, int model);
    int LoadNZ10File(CCfgReader& r, int model);
    int SaveNZ10File(CCfgWriter& w, int model);
    int LoadXF00File(CCfgReader& r, int model);
    int SaveXF00File(CCfgWriter& w, int model);
    int LoadXP00File(CCfgReader& r, int model);
    int SaveXP00File(CCfgWriter& w, int model);
    int LoadVB60File(CCfgReader& r, int model);
    int SaveVB60File(CCfgWriter& w, int model);
    int LoadVB10File(CCfgReader& r, int model);
    int SaveVB10File(CCfgWriter& w, int model);
    int LoadVB30File(CCfgReader& r, int model);
    int SaveVB30File(CCfgWriter& w, int model);
    int LoadZD00File(CCfgReader& r, int model);
    int SaveZD00File(CCfgWriter& w, int model);
    int LoadXT00File(CCfgReader& r, int model);  // jlyv32cfgfile_xt00.cpp: tab-separated form
    int SaveXT00File(CCfgWriter& w, int model);

    // Layouts of the LED families, as the routines above write and read them.
    CKvLayout DescribeRB00File();
    CKvLayout DescribeRC00File();
    CKvLayout DescribeRH00File();
    CKvLayout DescribeRD00File();
    CKvLayout DescribeRD01File();
    CKvLayout DescribeRF01File();
    CKvLayout DescribeDorvikFile();
    CKvLayout DescribeRF00File();
    CKvLayout DescribeLG00File();
    CKvLayout DescribeLG10File();
    CKvLayout DescribeLG20File();
    CKvLayout DescribeLJ00File();
    CKvLayout DescribeLJ40File();
    CKvLayout DescribeNS00File();
    CKvLayout DescribeGA00File();
    CKvLayout DescribeGE00File();
    CKvLayout DescribeGC00File();
    CKvLayout DescribeGF00File();
    CKvLayout DescribeGH00File();
    CKvLayout DescribeGK20File();
    // Flow-meter families (jlyv32cfgfile_flow.cpp): NW00 for models 20 and 21; GK00 or GK30
    // by model index.
    CKvLayout DescribeNW00File();
    CKvLayout DescribeGK00File(int model);
    // Recorder families (jlyv32cfgfile_recorder.cpp), by model index.
    CKvLayout DescribeXD00File(int model);
    CKvLayout DescribeXF00File();
    CKvLayout DescribeUltraThinFile(int model);  // recorders and regulators
    // Flow recorders (jlyv32cfgfile_flowrec.cpp): XP00, VB60, VE60, VH60.
    CKvLayout DescribeFlowRecorderFile(int model);
    CKvLayout DescribeZD00File();  // jlyv32cfgfile_zd00.cpp

    CString m_strFilePath;  // the file that last loaded (edit 1725); saving leaves it

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CSetCfgSheet* Sheet() const;
    int ModelIndex() const;
    int Message(const CString& text);
};
