/*
 * Stores five descriptive texts and one flag about saving, and hands them back through plain
 * accessors. No member depends on another, so they can be set in any order.
 */
#include "objectmodels/lib/persistent.h"

namespace tarnel {
namespace {

struct CLySummaryInfoData : DataRecord {
    Bstr title;
    Bstr subject;
    Bstr author;
    Bstr keywords;
    Bstr comments;
    // A bool here but a VARIANT_BOOL in the interface, where true is -1 and not 1. The accessors
    // therefore have to convert: a raw 1 handed out would fail a caller's comparison with
    // VARIANT_TRUE.
    bool isSavingWithPreview = false;
};

/// What describes a report to its readers.
class CLySummaryInfo : public Persistent<CLySummaryInfo, IKPLSummaryInfo, CLySummaryInfoData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.SummaryInfo";

    static MemberTable Members() {
        using Data = CLySummaryInfoData;
        using I = IKPLSummaryInfo;
        // Each entry repeats a property's name four times: as text, as the record's member and in
        // both accessors. The five texts share one type, so an entry that paired Title with the
        // subject's member would still compile and go wrong only at run time. A new property needs
        // its member, its accessors and its entry here.
        return {
            Text(L"Title", &Data::title, &I::get_Title, &I::put_Title),
            Text(L"Subject", &Data::subject, &I::get_Subject, &I::put_Subject),
            Text(L"Author", &Data::author, &I::get_Author, &I::put_Author),
            Text(L"Keywords", &Data::keywords, &I::get_Keywords, &I::put_Keywords),
            Text(L"Comments", &Data::comments, &I::get_Comments, &I::put_Comments),
            Boolean(L"IsSavingWithPreview", &Data::isSavingWithPreview, &I::get_IsSavingWithPreview,
                    &I::put_IsSavingWithPreview),
        };
    }

    STDMETHODIMP get_Title(BSTR* value) override { return Get(title, value); }
    STDMETHODIMP put_Title(BSTR value) override { return Put(title, value); }
    STDMETHODIMP get_Subject(BSTR* value) override { return Get(subject, value); }
    STDMETHODIMP put_Subject(BSTR value) override { return Put(subject, value); }
    STDMETHODIMP get_Author(BSTR* value) override { return Get(author, value); }
    STDMETHODIMP put_Author(BSTR value) override { return Put(author, value); }
    STDMETHODIMP get_Keywords(BSTR* value) override { return Get(keywords, value); }
    STDMETHODIMP put_Keywords(BSTR value) override { return Put(keywords, value); }
    STDMETHODIMP get_Comments(BSTR* value) override { return Get(comments, value); }
    STDMETHODIMP put_Comments(BSTR value) override { return Put(comments, value); }
    STDMETHODIMP get_IsSavingWithPreview(VARIANT_BOOL* value) override { return Get(isSavingWithPreview, value); }
    STDMETHODIMP put_IsSavingWithPreview(VARIANT_BOOL value) override { return Put(isSavingWithPreview, value); }
};

}  // namespace

extern const com::ClassDefinition kSummaryInfoClass = com::Define<CLySummaryInfo>();

}  // namespace tarnel
