#pragma once

#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

/// Errors that ended a handler. The game goes on after one; tests and scripts fail on it.
namespace errors {

void Report(std::string message);
/// Reports the exception that is being handled.
void ReportCurrent();
int Count();
/// Hands over the first few messages and starts counting afresh.
std::vector<std::string> Take();

} // namespace errors

/// Runs `handler`; an error ends it, is reported, and makes the answer false.
template <class Handler>
bool Guarded(Handler&& handler) {
    try {
        handler();
        return true;
    } catch (...) {
        errors::ReportCurrent();
        return false;
    }
}

/// The type's name as written in the code, for messages.
std::string TypeName(const std::type_info& type);

} // namespace engine
