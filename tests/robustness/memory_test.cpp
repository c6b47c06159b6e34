// Memory runs out in the middle of an operation: the library's first allocation fails, then only its second, and so
// on, until the operation gets through. Each refused allocation must end the operation with a failure code, or, where
// the host took a failed call as "not found" and went another way, with a result as good as an unhindered one. Nothing
// may leak: a leaked object shows as memory here, and as a live object when the test ends.

#include <functional>

#include "examples/report_builder.h"
#include "host/persistence.h"
#include "tests/robustness/samples.h"
#include "tests/support/allocations.h"

namespace tarnel::test {
namespace {

/// One try of an operation on objects made for it: `run` gives its result code and `holds` says whether what it made
/// is right. Both may keep the objects that they need alive.
struct Trial {
    std::function<HRESULT()> run;
    std::function<bool()> holds;
};

using Prepare = std::function<Trial()>;

std::wstring DomXmlOf(IUnknown* object) {
    return host::XmlOf(host::SaveToDom(object, host::NewContext(ztPersistContentReferences).Get()).Get());
}

std::wstring StreamedXmlOf(IUnknown* object) {
    return host::WriteXml(object);
}

bool AreEqual(const ComPtr<IKPLObject>& a, const ComPtr<IKPLObject>& b) {
    return Equal(a, b) && Equal(b, a);
}

/// A host may find less shared content when memory is short, and write it out in full. That is another text.
bool LoadsIntoAnEqual(const ComPtr<IKPLObject>& original, const std::wstring& domXml) {
    const auto loaded = Require<IKPLObject>(CreateLike(original.Get()).Get());
    host::LoadFromDom(loaded.Get(), host::ParseDocument(domXml).Get(), host::NewContext().Get());
    return AreEqual(original, loaded);
}

class ExhaustedMemory : public testing::Test {
protected:
    /// The figure that the issue asks for: how many allocations were refused in all.
    static inline std::size_t pointsTried_ = 0;

    static void TearDownTestSuite() { std::printf("Allocation points tried: %zu\n", pointsTried_); }

    /// Tries the operation with each of its allocations refused in turn.
    static void StarveEachAllocation(const Prepare& prepare) {
        // Once unhindered, to fill what the library keeps for good, and once failing, to set up this thread's
        // variables in the runtime while memory is still there.
        {
            const Trial unhindered = prepare();
            ASSERT_OK(unhindered.run());
            ASSERT_TRUE(unhindered.holds());
        }
        Create<IKPLPropertyBag>(CLSID_PropertyBag)->put_Item(Bstr(L"a").Get(), Variant::Zeroed(VT_NULL));
        SetErrorInfo(0, nullptr);

        AllocationWatch watch;
        for (std::size_t nth = 1;; ++nth) {
            const std::ptrdiff_t before = watch.LiveBytes();
            {
                const Trial trial = prepare();
                watch.FailAllocation(nth);
                const HRESULT result = trial.run();
                const bool refused = watch.HasFailed();
                watch.AdmitAll();
                if (!refused) {
                    EXPECT_OK(result);
                    EXPECT_TRUE(trial.holds());
                    return;
                }
                ++pointsTried_;
                if (SUCCEEDED(result)) {
                    EXPECT_TRUE(trial.holds()) << "a wrong result after refusing allocation " << nth;
                }
            }
            SetErrorInfo(0, nullptr);
            EXPECT_EQ(watch.LiveBytes(), before) << "memory leaked after refusing allocation " << nth;
            if (HasFailure()) return;
        }
    }

    /// Clone, compare, and save and load on both paths, for objects that `make` builds alike each time.
    static void StarveCommonOperations(const std::function<ComPtr<IKPLObject>()>& make) {
        const ComPtr<IKPLObject> original = make();
        // Comparing creates the children that an object has not needed yet, and then they are saved too.
        ASSERT_TRUE(AreEqual(original, CloneOf(original)));
        const std::wstring domXml = DomXmlOf(original.Get());
        const std::wstring streamedXml = StreamedXmlOf(original.Get());

        const std::pair<const char*, Prepare> operations[] = {
            {"Clone",
             [&] {
                 auto copy = std::make_shared<ComPtr<IKPLObject>>();
                 return Trial{[=] { return original->Clone(VARIANT_TRUE, copy->Put()); },
                              [=] { return AreEqual(original, *copy); }};
             }},
            {"Equals",
             [&] {
                 // Both new, so that the comparison creates their children.
                 const ComPtr<IKPLObject> a = make(), b = make();
                 auto equal = std::make_shared<VARIANT_BOOL>(VARIANT_FALSE);
                 return Trial{[=] { return a->Equals(b.Get(), equal.get()); }, [=] { return *equal == VARIANT_TRUE; }};
             }},
            {"Save on the DOM path",
             [&] {
                 auto saved = std::make_shared<std::wstring>();
                 return Trial{[=] { return Guard([&] { *saved = DomXmlOf(original.Get()); }); },
                              [=] { return *saved == domXml || LoadsIntoAnEqual(original, *saved); }};
             }},
            {"Save on the streaming path",
             [&] {
                 auto saved = std::make_shared<std::wstring>();
                 return Trial{[=] { return Guard([&] { *saved = StreamedXmlOf(original.Get()); }); },
                              [=] { return *saved == streamedXml; }};
             }},
            {"Load on the DOM path",
             [&] {
                 const auto loaded = Require<IKPLObject>(CreateLike(original.Get()).Get());
                 const ComPtr<IXMLDOMDocument> document = host::ParseDocument(domXml);
                 const ComPtr<ISPersistXmlContext> context = host::NewContext();
                 return Trial{
                     [=] { return Guard([&] { host::LoadFromDom(loaded.Get(), document.Get(), context.Get()); }); },
                     [=] { return AreEqual(original, loaded); }};
             }},
            {"Load on the streaming path",
             [&] {
                 const auto loaded = Require<IKPLObject>(CreateLike(original.Get()).Get());
                 return Trial{[=] { return Guard([&] { host::ReadXml(loaded.Get(), streamedXml); }); },
                              [=] { return AreEqual(original, loaded); }};
             }},
        };
        for (const auto& [name, prepare] : operations) {
            SCOPED_TRACE(name);
            StarveEachAllocation(prepare);
        }
    }
};

TEST_F(ExhaustedMemory, FailsTheExampleDocumentsOperationsCleanly) {
    StarveCommonOperations([] { return Require<IKPLObject>(SampleDocument().Get()); });
}

TEST_F(ExhaustedMemory, FailsTheOperationsOfGroupsThatOnlyTheirFiltersTellApartCleanly) {
    // Loaded from a stream, each summary's group is an object of its own, which a copy looks for among the groups of
    // its field by the filters of its options, down to their values.
    StarveCommonOperations([] {
        examples::ReportBuilder report(L"Groups");
        const auto field = report.AddColumn(report.AddTable(L"Table"), L"Column", ztFieldValueTypeInt32sField, 4);
        for (long number = 0; number < 3; ++number) {
            const auto filter = Create<IKPLFilter>(CLSID_Filter);
            const auto condition = report.Condition(field, ztSelectionOperationEqual, {Variant(number)});
            Check(Fetch(filter, &IKPLFilter::get_FilterItems)->Add(condition.Get()));
            const auto options = Create<IKPLSpecifiedGroupOptions>(CLSID_SpecifiedGroupOptions);
            Check(Fetch(options, &IKPLSpecifiedGroupOptions::get_SpecifiedValueFilters)->Add(filter.Get()));
            const auto group = report.GroupBy(field);
            Check(group->put_Options(options.Get()));
            report.AddSum(field, group);
        }
        const auto loaded = Create<IKPLObject>(CLSID_DataDocument);
        host::ReadXml(loaded.Get(), host::WriteXml(report.Document().Get()));
        return loaded;
    });
}

TEST_F(ExhaustedMemory, FailsAFilledRowsetsOperationsCleanly) {
    StarveCommonOperations([] { return Require<IKPLObject>(SampleRowset().Get()); });
}

TEST_F(ExhaustedMemory, FailsTheRowsetsOwnXmlCleanly) {
    const ComPtr<IKPLRowset> original = SampleRowset();
    const Bstr xml = Fetch(original, &IKPLRowset::get_XMLData);
    {
        SCOPED_TRACE("Saving");
        StarveEachAllocation([&] {
            auto saved = std::make_shared<Bstr>();
            return Trial{[=] { return original->get_XMLData(saved->Put()); }, [=] { return *saved == xml; }};
        });
    }
    SCOPED_TRACE("Loading");
    // The plain form has no type for a column of bytes, so what it gives back is what it keeps.
    const auto reloaded = Create<IKPLRowset>(CLSID_Rowset);
    Check(reloaded->put_XMLData(xml.Get()));
    const Bstr kept = Fetch(reloaded, &IKPLRowset::get_XMLData);
    StarveEachAllocation([&] {
        const auto loaded = Create<IKPLRowset>(CLSID_Rowset);
        return Trial{[=] { return loaded->put_XMLData(xml.Get()); },
                     [=] { return Fetch(loaded, &IKPLRowset::get_XMLData) == kept; }};
    });
}

}  // namespace
}  // namespace tarnel::test
