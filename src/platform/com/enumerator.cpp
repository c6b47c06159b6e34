/*
 * Implements the enumerator objects that scripts loop over. One class serves both kinds: it knows
 * a position and a source function that gives the item there or nothing, and the two factory
 * functions differ in the source and in the answer to a request for no items. Next and Skip share
 * Take, which does the reading and moves the position.
 */
#include "platform/com/enumerator.h"

#include <memory>

#include "platform/com/object.h"

namespace tarnel::com {
namespace {

class Enumerator : public ObjectRoot, public IEnumVARIANT {
public:
    using InterfaceMap = Interfaces<IEnumVARIANT>;

    Enumerator(ItemSource source, HRESULT resultForNoItems, size_t position = 0)
        : source_(std::move(source)), resultForNoItems_(resultForNoItems), position_(position) {}

    STDMETHODIMP Next(ULONG count, VARIANT* items, ULONG* fetched) override {
        if (fetched) *fetched = 0;
        if (count == 0 && FAILED(resultForNoItems_)) return resultForNoItems_;
        // Without `fetched` a caller could not learn how many items it got, so it may be left out
        // only when asking for one, where S_OK or S_FALSE tells.
        if (!items || (count != 1 && !fetched)) return E_POINTER;
        return Guard([&] {
            // All items are read before the first is written. If the source throws, the caller's
            // array is untouched and `fetched` stays 0.
            std::vector<Variant> taken = Take(count);
            for (Variant& item : taken) {
                *items++ = item.Detach();
            }
            if (fetched) *fetched = static_cast<ULONG>(taken.size());
            return taken.size() == count ? S_OK : S_FALSE;
        });
    }

    STDMETHODIMP Skip(ULONG count) override {
        if (count == 0) return resultForNoItems_;
        return Guard([&] { return Take(count).size() == count ? S_OK : S_FALSE; });
    }

    STDMETHODIMP Reset() override {
        position_ = 0;
        return S_OK;
    }

    STDMETHODIMP Clone(IEnumVARIANT** result) override {
        // The clone starts at the current position and then moves on its own.
        return HandOut(result, [&] { return Make<Enumerator>(source_, resultForNoItems_, position_); });
    }

private:
    /// Up to `count` items. The position moves only when all of them could be copied.
    std::vector<Variant> Take(ULONG count) {
        std::vector<Variant> taken;
        while (taken.size() < count) {
            // With five items and the position at 3, a request for four reads positions 3 and 4
            // and gets nothing at 5. Two items are returned, Next answers S_FALSE, and the
            // position becomes 5.
            std::optional<Variant> item = source_(position_ + taken.size());
            if (!item) break;
            taken.push_back(std::move(*item));
        }
        position_ += taken.size();
        return taken;
    }

    ItemSource source_;
    HRESULT resultForNoItems_;
    size_t position_;
};

}  // namespace

ComPtr<IUnknown> EnumerateSnapshot(std::vector<Variant> items) {
    // Copying the source copies only the shared pointer, so clones read one list, which lives
    // until the last of them is gone. The list is const, so sharing it needs no lock.
    auto source = [shared = std::make_shared<const std::vector<Variant>>(std::move(items))](size_t position) {
        return position < shared->size() ? std::optional((*shared)[position]) : std::nullopt;
    };
    return Make<Enumerator>(std::move(source), E_INVALIDARG)->GetControllingUnknown();
}

ComPtr<IUnknown> EnumerateLive(ItemSource source) {
    return Make<Enumerator>(std::move(source), S_OK)->GetControllingUnknown();
}

}  // namespace tarnel::com
