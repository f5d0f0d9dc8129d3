#include "engine/core/Errors.h"

#include "engine/core/Handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr size_t KeptMessages = 16;

int s_Count = 0;
std::vector<std::string> s_Messages;

} // namespace

void errors::Report(std::string message) {
    ++s_Count;
    if (s_Messages.size() < KeptMessages)
        s_Messages.push_back(std::move(message));
}

void errors::ReportCurrent() {
    try {
        throw;
    } catch (const std::exception& error) {
        Report(error.what());
    } catch (...) {
        Report("unknown error");
    }
}

int errors::Count() {
    return s_Count;
}

std::vector<std::string> errors::Take() {
    s_Count = 0;
    return std::exchange(s_Messages, {});
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void ThrowEmptyHandle(const std::type_info& pointerType) {
    throw std::runtime_error("used an empty " + TypeName(pointerType));
}

} // namespace engine
