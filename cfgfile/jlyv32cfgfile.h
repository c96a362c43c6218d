// Configuration page "组态文件" (dialog 374), the last page of the
// configuration sheet: saves the values of the sheet's other pages as a
// configuration file and loads them back, in the layout of the instrument
// family of the selected type.
//
// The type's row names the file form: a key=value layout (Describe<Family>File
// in the family files) or the tab-separated sections. WriteFile writes it
// into a CCfgWriter, ReadFile reads it from a CCfgReader, staging every value;
// the open handler commits the reader only when the whole file was read, so a
// refused file changes no page.
#pragma once

#include "cfgfile/cfgreader.h"
#include "cfgfile/cfgwriter.h"
#include "cfgfile/kvlayout.h"
#include "platform/dlgtemplate.h"
#include "platform/propertypage.h"

class CSetCfgSheet;
struct TypeRow;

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

    // Whether the type's row gives the file page a form to read and write.
    static bool KeepsFile(const TypeRow& type);
    // Reads (stages) or writes the file of the sheet's type in the form its row names: 1 when
    // every line was read or written, 0 otherwise (and for a type that keeps no file).
    int ReadFile(CCfgReader& r);
    int WriteFile(CCfgWriter& w);
    // The key=value layout of the row's file form; empty for other forms.
    CKvLayout DescribeFile(const TypeRow& type);

    // Layouts of the LED and LCD families.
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
    // Flow-meter families (jlyv32cfgfile_flow.cpp): NW00 for NW00 and NW60; GK00, or GK30 with
    // its gas composition.
    CKvLayout DescribeNW00File();
    CKvLayout DescribeGK00File(bool gas);
    // Recorder families (jlyv32cfgfile_recorder.cpp): header and counts from the type's row, the
    // system section by the row's file rule for the version.
    CKvLayout DescribeXD00File(const TypeRow& type, const CString& strVersion);
    CKvLayout DescribeXF00File(const TypeRow& type, const CString& strVersion);
    CKvLayout DescribeUltraThinFile(const TypeRow& type);  // recorders and regulators
    // Flow recorders (jlyv32cfgfile_flowrec.cpp): XP00, VB60, VE60, VH60.
    CKvLayout DescribeFlowRecorderFile(const TypeRow& type, const CString& strVersion);
    CKvLayout DescribeZD00File();  // jlyv32cfgfile_zd00.cpp
    // The tab-separated form (jlyv32cfgfile_xt00.cpp).
    int ReadTabFile(CCfgReader& r);
    int WriteTabFile(CCfgWriter& w);

    CString m_strFilePath;  // the file that last loaded (edit 1725); saving leaves it

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    static DlgTemplate Template();

    CSetCfgSheet* Sheet() const;
    const TypeRow& Type() const;  // the sheet's type (the empty row without one)
    CString Version() const;
    int Message(const CString& text);
};
