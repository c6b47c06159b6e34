// What every creatable class promises, run over the whole object map. The common operations are called late-bound,
// which is the one way to reach them on any class and tests the type library along with them.

#include <algorithm>
#include <set>
#include <span>
#include <thread>

#include "platform/com/object.h"
#include "tests/objectmodels/tarnel/contract_row.h"
#include "tests/objectmodels/tarnel/object_map.h"
#include "tests/objectmodels/tarnel/type_description.h"
#include "tests/support/leak_check.h"
#include "tests/support/xml_testing.h"
#include "uvel_util/xplatlib/variantutil_x.h"

namespace tarnel::test {
namespace {

/// The optional interfaces, which a class answers only if its map has them.
const IID kOptionalInterfaces[] = {
    IID_IKPLObject,         __uuidof(IZtSAXEventHandler),           __uuidof(IZtXmlSerialize),
    __uuidof(ISPersistXml), __uuidof(ISPersistXmlContentReference), IID_ISupportErrorInfo,
};

/// An aggregating object that answers nothing itself.
struct Outer : com::ObjectRoot, IUnknown {
    using InterfaceMap = com::Interfaces<IUnknown>;
};

// Drops the result code on purpose: a refused interface shows as a null pointer, which the callers
// test for.
ComPtr<IUnknown> Query(IUnknown* object, REFIID iid) {
    ComPtr<IUnknown> answer;
    object->QueryInterface(iid, answer.PutVoid());
    return answer;
}

// Names the class that would unmarshal the object within the process, which tells which marshaler
// the object uses.
CLSID UnmarshalerOf(const ComPtr<IUnknown>& object) {
    return Fetch(QueryAs<IMarshal>(object), &IMarshal::GetUnmarshalClass, IID_IUnknown, object.Get(), MSHCTX_INPROC,
                 nullptr, MSHLFLAGS_NORMAL);
}

Variant AsArgument(const ComPtr<IUnknown>& object) {
    return Variant::FromDispatch(QueryAs<IDispatch>(object));
}

bool LateEquals(const ComPtr<IUnknown>& a, const ComPtr<IUnknown>& b) {
    return Invoke(a.Get(), L"Equals", {AsArgument(b)}).boolVal == VARIANT_TRUE;
}

// Without arguments the clone is made with the method's default, which the tests expect to be a
// deep copy; passing false asks for a shallow one. The pointer is taken into the returned ComPtr
// before the temporary Variant that holds it is destroyed.
ComPtr<IUnknown> LateClone(const ComPtr<IUnknown>& object, std::vector<Variant> arguments = {}) {
    return Invoke(object.Get(), L"Clone", std::move(arguments)).punkVal;
}

// Runs every test once for each class of the object map. The class's row supplies its interfaces,
// its filling and its departures, and RowOf throws for a class without one, so a class added to
// the map fails here until it gets a row.
class Contract : public testing::TestWithParam<MappedClass> {
protected:
    static const ContractRow& TheRow() { return RowOf(*GetParam().clsid); }
    static const Departures& Departs() { return TheRow().departures; }
    static ComPtr<IUnknown> New() { return Create<IUnknown>(TheRow().clsid); }
    static ComPtr<IUnknown> NewFilled() { return Filled<IUnknown>(TheRow().clsid); }

    static std::wstring ClassName() {
        return Departs().className ? Departs().className : L"BrimvaleReports." + GetParam().name;
    }

    // The order counts as well as the content, since DescribesItsPersistence compares this list
    // item by item with what the object reports. A class whose own interface differs from its
    // family's opens with the family's, then its own, then IDispatch and the rest.
    static std::vector<IID> InterfaceMap() {
        if (!Departs().interfaces.empty()) return Departs().interfaces;
        std::vector<IID> map{TheRow().familyInterface};
        if (TheRow().ownInterface != map.front()) map.push_back(TheRow().ownInterface);
        // Replaces the family's and the own interface together; it is not added to them.
        if (!Departs().opensWith.empty()) map = Departs().opensWith;
        map.insert(map.end(),
                   {IID_IDispatch, __uuidof(IZtSAXEventHandler), __uuidof(IZtXmlSerialize), __uuidof(ISPersistXml)});
        if (Departs().sharesContent) map.push_back(__uuidof(ISPersistXmlContentReference));
        map.insert(map.end(), {IID_IMarshal, IID_IKPLObject});
        // IMarshal and IKPLObject are the last two at this point, so the swap puts IMarshal at the
        // end.
        if (Departs().marshalerLast) std::swap(map.back(), map[map.size() - 2]);
        return map;
    }

    static bool Answers(REFIID iid) { return std::ranges::count(InterfaceMap(), iid) != 0; }

    // Read from the type information of a new object, so the tests that loop over it pick up a
    // member added to the interface without being changed.
    static std::vector<MethodDescription> Methods() {
        return MethodsOf(*Fetch(Create<IDispatch>(TheRow().clsid), &IDispatch::GetTypeInfo, 0, LOCALE_USER_DEFAULT));
    }

    static bool HasClone() { return std::ranges::count(Methods(), L"Clone", &MethodDescription::name) != 0; }

    /// The read-write properties without an index, which between them are the state of most classes.
    static std::vector<std::wstring> Properties() {
        std::vector<std::wstring> names;
        for (const MethodDescription& method : Methods()) {
            // A setter with an index has the index as a second parameter and drops out here. A
            // property that can only be set by reference is not listed either, as its kind is
            // another.
            const bool plainSetter = method.kind == INVOKE_PROPERTYPUT && method.parameters.size() == 1;
            if (plainSetter && !Departs().uncheckedProperties.contains(method.name)) names.push_back(method.name);
        }
        return names;
    }

    /// By Equals in both directions and, since Equals may overlook a member too, property by property.
    static void ExpectSameContent(const ComPtr<IUnknown>& copy, const ComPtr<IUnknown>& original, bool deep = true) {
        // A shallow copy must always equal its original. A deep one must too, unless the class
        // compares its items by identity, in which case it must differ.
        const bool equal = !deep || !Departs().deepCopyDiffers;
        EXPECT_EQ(LateEquals(copy, original), equal);
        EXPECT_EQ(LateEquals(original, copy), equal);
        for (const std::wstring& property : Properties()) {
            const Variant own = Invoke(copy.Get(), property);
            const Variant wanted = Invoke(original.Get(), property);
            EXPECT_TRUE(VariantUtil::CompareVariants(own, wanted)) << property;
            // For a property that holds an object, a deep copy must have another object and a
            // shallow copy the same one. With deep true, an identical object gives true != true,
            // which is false and fails.
            EXPECT_TRUE(!IsObject(own) || (own == wanted) != deep) << property << " is wrongly shared or cloned";
        }
    }
};

TEST_P(Contract, AnswersExactlyItsInterfacesUnderOneIdentity) {
    const ComPtr<IUnknown> object = New();
    for (const IID& iid : InterfaceMap()) {
        const ComPtr<IUnknown> answer = Query(object.Get(), iid);
        ASSERT_TRUE(answer);
        // COM identity: whichever interface is asked, the query for IUnknown must lead to the same
        // pointer.
        EXPECT_EQ(Query(answer.Get(), IID_IUnknown), object);
    }
    // Checks both directions, so an optional interface that the object answers without having it
    // in its map fails as well.
    for (const IID& iid : kOptionalInterfaces) {
        EXPECT_EQ(static_cast<bool>(Query(object.Get(), iid)), Answers(iid));
    }
    EXPECT_HR(object->QueryInterface(IID_IUnknown, nullptr), E_POINTER);

    // A free-threaded marshaler made on its own shows which class to expect, so no class id has to
    // be written down here.
    ComPtr<IUnknown> freeThreaded;
    ASSERT_OK(CoCreateFreeThreadedMarshaler(nullptr, freeThreaded.Put()));
    EXPECT_TRUE(UnmarshalerOf(object) == UnmarshalerOf(freeThreaded));
}

TEST_P(Contract, CanBeAggregatedUnlessItRefuses) {
    const auto outer = com::Make<Outer>();
    const ComPtr<IClassFactory> factory = FactoryOf(TheRow().clsid);
    ComPtr<IUnknown> inner;
    // An object made for aggregation may only be asked for IUnknown at first, so that the outer
    // object gets the inner one's own IUnknown. Any other interface must be refused, even by a
    // class that can be aggregated.
    EXPECT_HR(factory->CreateInstance(outer->GetControllingUnknown(), IID_IDispatch, inner.PutVoid()),
              CLASS_E_NOAGGREGATION);
    ASSERT_HR(factory->CreateInstance(outer->GetControllingUnknown(), IID_IUnknown, inner.PutVoid()),
              Departs().refusesAggregation ? CLASS_E_NOAGGREGATION : S_OK);
    if (!inner) return;

    for (const IID& iid : InterfaceMap()) {
        // The interfaces of the inner object must pass queries on to the outer one. If one
        // answered for itself, a client could tell the two objects apart.
        EXPECT_EQ(Query(Query(inner.Get(), iid).Get(), IID_IUnknown).Get(), outer->GetControllingUnknown());
    }
}

TEST_P(Contract, KeepsTheModuleLoadedWhileItLives) {
    // Filled and not just new, so the children count too: one that is left over after the release
    // would keep the library locked.
    ComPtr<IUnknown> object = NewFilled();
    EXPECT_TRUE(IsLibraryLocked());
    object = nullptr;
    EXPECT_FALSE(IsLibraryLocked());
}

TEST_P(Contract, SurvivesNullArgumentsInEveryMethod) {
    for (const MethodDescription& method : Methods()) {
        // A new object may return early because it is empty, so each method is also tried on a
        // filled one, where it gets further with its null arguments.
        for (const ComPtr<IUnknown>& object : {New(), NewFilled()}) {
            const HRESULT result = CallWithNothing(Query(object.Get(), TheRow().ownInterface).Get(), method);
            // Clone is a method by kind, but it hands its result out through a pointer as a getter
            // does, so it must refuse a null one in the same way.
            const bool isGetter = method.kind == INVOKE_PROPERTYGET || method.name == L"Clone";
            EXPECT_TRUE(!isGetter || result == E_POINTER || result == E_NOTIMPL) << method.name;
            EXPECT_TRUE(!method.name.starts_with(L"reserved") || result == S_OK || result == E_NOTIMPL) << method.name;
        }
    }
}

// The getters of values and items hand out a copy as VariantCopy makes one, into a VARIANT that the caller has
// initialised and may reuse: what it held is released, unless there is nothing to hand out. The other methods that
// hand out a VARIANT (a borrowed value, a part of one, a document's time stamp) ignore what it held, since a caller
// need not initialise it, and clearing it would free the caller's garbage.
TEST_P(Contract, ReleasesWhatTheCallersVariantHeldOnlyWhenItHandsOutACopy) {
    static const std::set<std::wstring> kGettersOfCopies{
        L"Item", L"Value", L"BeginValue", L"EndValue", L"EvaluateCondition", L"ResetCondition"};
    const auto held = com::Make<Outer>();
    IUnknown* const object = held->GetControllingUnknown();
    const ULONG before = ReferencesTo(object);
    for (const MethodDescription& method : Methods()) {
        if (!method.handsOutVariant) continue;
        const bool copies = method.kind == INVOKE_PROPERTYGET && kGettersOfCopies.contains(method.name);
        for (const ComPtr<IUnknown>& callee : {New(), NewFilled()}) {
            const ComPtr<IUnknown> own = Query(callee.Get(), TheRow().ownInterface);
            if (copies) {
                // The Variant takes a reference of its own, so the count is before + 1 during the
                // call. Handing out a copy must bring it back to before; otherwise the Variant
                // must still hold the object, with its reference.
                Variant reused = Variant::FromUnknown(object);
                const bool handedOut = CallWithNothing(own.Get(), method, &reused) == S_OK;
                EXPECT_EQ(ReferencesTo(object), handedOut ? before : before + 1) << method.name;
                EXPECT_EQ(reused.vt == VT_UNKNOWN && reused.punkVal == object, !handedOut) << method.name;
                continue;
            }
            // Holds the pointer without a reference, as uninitialised memory might. A method that
            // cleared it would release a reference that nobody took, and the count would fall
            // below before.
            Variant garbage = Variant::Zeroed(VT_UNKNOWN);
            garbage.punkVal = object;
            CallWithNothing(own.Get(), method, &garbage);
            EXPECT_EQ(ReferencesTo(object), before) << method.name;
            // If the pointer is still there, the Variant's destructor would release it too, so it
            // is detached first. If the method has written something else, the destructor frees
            // that as usual.
            if (garbage.vt == VT_UNKNOWN && garbage.punkVal == object) std::ignore = garbage.Detach();
        }
    }
}

TEST_P(Contract, ClonesAndCopies) {
    if (!HasClone()) return;
    const ComPtr<IUnknown> original = NewFilled();
    EXPECT_EQ(TakeText(Invoke(original.Get(), L"ClassName")), ClassName().c_str());
    EXPECT_TRUE(LateEquals(New(), New()));
    EXPECT_EQ(LateEquals(original, New()), Departs().filledEqualsNew);

    ExpectSameContent(LateClone(original), original);
    const ComPtr<IUnknown> shallow = LateClone(original, {Variant(false)});
    ExpectSameContent(shallow, original, false);

    // The target starts out filled, so that copying a new object onto it shows whether CopyTo also
    // resets members and removes items that the source does not have.
    const ComPtr<IUnknown> target = NewFilled();
    Invoke(New().Get(), L"CopyTo", {AsArgument(target)});
    // The comparison is negated: the target must equal a new object unless the row says that a new
    // object differs from its copy.
    EXPECT_NE(LateEquals(target, New()), Departs().newDiffersFromItsCopy);
    Invoke(original.Get(), L"CopyTo", {AsArgument(target)});
    ExpectSameContent(target, original);

    // Copying onto itself must change nothing. The shallow clone made earlier is the witness: it
    // shares the children, so a copy that emptied the object or replaced its children by clones
    // would show.
    Invoke(original.Get(), L"CopyTo", {AsArgument(original)});
    ExpectSameContent(shallow, original, false);
}

TEST_P(Contract, EqualsSeesEveryProperty) {
    if (!HasClone()) return;
    const ComPtr<IUnknown> original = NewFilled();
    for (const std::wstring& property : Properties()) {
        // A shallow clone has the very same children, so even a class that compares by identity
        // sees it as equal until the one property is changed.
        const ComPtr<IUnknown> changed = LateClone(original, {Variant(false)});
        // Rows fill properties with values other than the default, so putting back the value of a
        // new object is sure to be a change. A property that Equals overlooks fails here by name.
        const Variant initial = Invoke(New().Get(), property);
        PutProperty(changed.Get(), property, initial,
                    IsObject(initial) ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT);
        EXPECT_FALSE(LateEquals(original, changed)) << property;
    }
}

TEST_P(Contract, ServesAsAnObjectOfAnyClass) {
    if (!Answers(IID_IKPLObject)) return;
    const auto original = QueryAs<IKPLObject>(NewFilled());
    const auto target = QueryAs<IKPLObject>(New());
    EXPECT_TRUE(Equal(original, CloneOf(original, VARIANT_FALSE)));
    ASSERT_OK(original->CopyTo(target.Get(), VARIANT_FALSE));
    EXPECT_TRUE(Equal(original, target));

    // The stranger must be of another class than the one under test, so the list of strings gets a
    // property bag and all others get the list.
    const auto stranger = Create<IKPLObject>(TheRow().clsid == CLSID_Strings ? CLSID_PropertyBag : CLSID_Strings);
    VARIANT_BOOL equal = VARIANT_FALSE;
    // An object of another class is answered with the same code as a null pointer.
    EXPECT_HR(original->CopyTo(stranger.Get(), VARIANT_TRUE), E_POINTER);
    EXPECT_HR(original->Equals(stranger.Get(), &equal), E_POINTER);
    EXPECT_HR(original->Equals(target.Get(), nullptr), E_POINTER);
    EXPECT_HR(original->Clone(VARIANT_TRUE, nullptr), E_POINTER);
}

TEST_P(Contract, DescribesItsPersistence) {
    if (!Answers(__uuidof(ISPersistXml))) return;
    const auto persistent = QueryAs<ISPersistXml>(New());
    EXPECT_EQ(Fetch(persistent, &ISPersistXml::GetProgID), ClassName().c_str());
    // The two persistence interfaces report different versions, the number 1 here and the text "2"
    // below.
    EXPECT_EQ(Fetch(persistent, &ISPersistXml::GetPersistVersion), 1);
    EXPECT_EQ(Fetch(QueryAs<IZtXmlSerialize>(persistent), &IZtXmlSerialize::GetTypeName), ClassName().c_str());
    EXPECT_EQ(Fetch(QueryAs<IZtXmlSerialize>(persistent), &IZtXmlSerialize::GetVersion), L"2");

    ULONG count = 0;
    IID* iids = nullptr;
    ASSERT_OK(persistent->GetInterfaceIDs(&count, &iids));
    EXPECT_TRUE(std::ranges::equal(std::span(iids, count), InterfaceMap()));
    // The array was allocated by the callee and belongs to the caller, who frees it with the COM
    // allocator.
    CoTaskMemFree(iids);
}

TEST_P(Contract, SurvivesTheDomPathUnderEveryFlag) {
    if (!Answers(__uuidof(ISPersistXml)) || Departs().xmlLosesContent) return;
    constexpr DWORD kAllFlags = ztPersistOmitEmpty | ztPersistContentReferences | ztPersistTrackVersion;
    // Every combination of the three flags is a number from 0 to all of them together, so counting
    // up leaves none out.
    for (DWORD flags = 0; flags <= kAllFlags; ++flags) {
        SCOPED_TRACE(flags);
        const ComPtr<IUnknown> original = NewFilled();
        const ComPtr<IXMLDOMDocument> tree = host::SaveToDom(original.Get(), host::NewContext(flags).Get());
        // Loads once from the tree as it was saved and once from its text parsed anew, which
        // catches content that exists only in the tree in memory and is lost in writing.
        for (const auto& document : {tree, host::ParseDocument(host::XmlOf(tree.Get()))}) {
            // Over other content, when the flags are odd: a load replaces and does not add.
            const ComPtr<IUnknown> loaded = flags % 2 ? NewFilled() : New();
            host::LoadFromDom(loaded.Get(), document.Get(), host::NewContext(flags).Get());
            ExpectSameContent(loaded, original);
        }
    }
}

TEST_P(Contract, SurvivesTheStreamingPath) {
    if (!Answers(__uuidof(IZtXmlSerialize)) || Departs().xmlLosesContent) return;
    const ComPtr<IUnknown> original = NewFilled();
    const std::wstring xml = host::WriteXml(original.Get());
    // The second target already has content, so a reader that adds to it instead of replacing it
    // fails.
    for (const ComPtr<IUnknown>& loaded : {New(), NewFilled()}) {
        host::ReadXml(loaded.Get(), xml);
        ExpectSameContent(loaded, original);
    }
}

TEST_P(Contract, WritesTheSameMembersOnBothPaths) {
    if (!Answers(__uuidof(ISPersistXml)) || Departs().pathsDiffer) return;
    const ComPtr<IUnknown> object = NewFilled();
    // Compares the two forms with each other, so a member that one path leaves out is found even
    // if each path can read back its own output.
    EXPECT_EQ(SavedMembers(XmlPath::dom, object.Get()), SavedMembers(XmlPath::streaming, object.Get()));
}

// Each thread works on objects of its own, made on the main thread; what the threads share is the library itself.
TEST_P(Contract, WorksInThreadsOfBothApartmentsAtOnce) {
    if (!HasClone()) return;
    const bool persistent = Answers(__uuidof(ISPersistXml)) && !Departs().xmlLosesContent;
    const bool copiesEqual = !Departs().deepCopyDiffers;
    const auto work = [&](COINIT model, ComPtr<IUnknown> original) {
        ASSERT_OK(CoInitializeEx(nullptr, model));
        // An exception that leaves a thread's function ends the whole process, so the work runs
        // inside Guard and its result is checked instead.
        EXPECT_OK(Guard([&] {
            EXPECT_EQ(LateEquals(LateClone(original), original), copiesEqual);
            if (!persistent) return;
            const ComPtr<IUnknown> fromDom = New();
            const auto tree = host::SaveToDom(original.Get(), host::NewContext(ztPersistContentReferences).Get());
            host::LoadFromDom(fromDom.Get(), tree.Get(), host::NewContext(ztPersistContentReferences).Get());
            EXPECT_EQ(LateEquals(fromDom, original), copiesEqual);
            const ComPtr<IUnknown> fromText = New();
            host::ReadXml(fromText.Get(), host::WriteXml(original.Get()));
            EXPECT_EQ(LateEquals(fromText, original), copiesEqual);
        }));
        // A parameter lives until the function returns, which is after CoUninitialize. The object
        // is released here by hand, while COM is still initialised on this thread; the others went
        // with the lambda's scope.
        original = nullptr;
        CoUninitialize();
    };
    // Declared after the flags that the work reads by reference. The threads are joined when the
    // vector is destroyed, which comes first, so the flags outlive them.
    std::vector<std::jthread> threads;
    // Two threads share the multithreaded apartment and one has an apartment of its own, so the
    // library is used at once within an apartment and across two.
    for (const COINIT model : {COINIT_MULTITHREADED, COINIT_MULTITHREADED, COINIT_APARTMENTTHREADED}) {
        threads.emplace_back(work, model, NewFilled());
    }
}

// Names each instance after its class, so a failure tells which one broke the contract.
INSTANTIATE_TEST_SUITE_P(ObjectMap, Contract, testing::ValuesIn(kObjectMap), testing::PrintToStringParamName());

}  // namespace
}  // namespace tarnel::test
