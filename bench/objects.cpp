#include "bench/objects.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tarnel::bench {

IClassFactory& FactoryOf(REFCLSID clsid) {
    // Never released: by the time that statics are destroyed, COM has unloaded the libraries.
    using Entry = std::pair<CLSID, IClassFactory*>;
    static std::vector<Entry> factories;
    if (const auto found = std::ranges::find(factories, clsid, &Entry::first); found != factories.end()) {
        return *found->second;
    }

    ComPtr<IClassFactory> factory;
    Check(CoGetClassObject(clsid, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, factory.PutVoid()));
    return *factories.emplace_back(clsid, factory.Detach()).second;
}

}  // namespace tarnel::bench
