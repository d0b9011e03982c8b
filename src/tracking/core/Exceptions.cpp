#include "tracking/core/Exceptions.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace ossmark::tracking {
namespace {

constexpr int maxFrames = 32;

template <class T>
using Malloced = std::unique_ptr<T, decltype(&std::free)>;

}  // namespace

TracedException::TracedException(const std::string& message) : std::runtime_error(message), frames(maxFrames) {
    frames.resize(backtrace(frames.data(), maxFrames));
}

std::string TracedException::StackTrace() const {
    const Malloced<char*> symbols(backtrace_symbols(frames.data(), static_cast<int>(frames.size())), std::free);
    std::string trace;
    for (size_t i = 0; symbols && i < frames.size(); ++i) trace.append("   at ").append(symbols.get()[i]) += '\n';
    return trace;
}

std::string FullClassName(const std::exception& failure) {
    const char* mangled = typeid(failure).name();
    const Malloced<char> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
    std::string name = demangled ? demangled.get() : mangled;

    // A failure that was thrown with its cause is wrapped in a template of the standard library.
    const size_t wrapped = name.find('<') + 1;
    if (wrapped != 0 && dynamic_cast<const std::nested_exception*>(&failure)) {
        return name.substr(wrapped, name.rfind('>') - wrapped);
    }
    return name;
}

std::string ShortClassName(const std::exception& failure) {
    const std::string name = FullClassName(failure);
    return name.substr(name.rfind(':') + 1);
}

}  // namespace ossmark::tracking
