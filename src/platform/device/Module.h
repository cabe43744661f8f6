// The heavy parts of the platform are shared libraries in lib/qorin, loaded on first use so that they cost the start
// nothing. A module links none of the app's code: it exports C functions that hand out abstract interfaces.
#pragma once

namespace Module {

using Address = void (*)();

// Loads "lib<module>.so", which then stays for the rest of the run. Null, with a warning, if it or the symbol is
// missing.
[[nodiscard]] Address resolve(const char *module, const char *symbol);

// From now on the module counts as missing, and nothing is said of it.
void withhold(const char *module);

// `Function` is a function type: `Module::entry<Engine *()>("audio", "createEngine")`.
template <class Function>
[[nodiscard]] Function *entry(const char *module, const char *symbol) {
    return reinterpret_cast<Function *>(resolve(module, symbol));
}

} // namespace Module
