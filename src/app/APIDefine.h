#pragma once

#include "app/FormatText.h"
#include "app/RecordFields.h"

#include <string>

enum class API { Setting };

/// How a request ended: an HTTP code, or from 900 on one of the client's own.
enum class APIStatus {
    /// Not finished, or aborted.
    None = 0,
    OK = 200,
    Created = 201,
    BadRequest = 400,
    Unauthorized = 401,
    NotFound = 404,
    NeedReLogin = 406,
    NeedAppUpdate = 409,
    NeedResUpdate = 415,
    ServerError = 500,
    ServerMaintenance = 503,
    TimeOut = 900,
    ConnectionFailur = 901,
    DecodeError = 902,
    Unkown = 999
};

enum class APIErrorCode { None = 0, NotFoundUser = 40402 };

/// The body of an error reply, or the client's own account of a failure.
struct APIError {
    int code = 0;
    std::string message;

    RECORD_FIELDS(code, message)
};

/// The addresses of the game's web service, and the classes of its statuses.
namespace APIDefine {

/// Ends in a slash. Empty when the build has no server.
std::string EndpointUrl();
std::string_view ToPath(API apiType);

/// The arguments fill the placeholders of the path.
template <class... Args>
std::string ToUrl(API apiType, const Args&... args) {
    return EndpointUrl() + FormatText(ToPath(apiType), args...);
}

/// `Unkown` for a code that has no name here.
APIStatus FromHttpCode(int code);

constexpr bool IsSuccess(APIStatus status) {
    return status == APIStatus::OK || status == APIStatus::Created;
}
constexpr bool IsError(APIStatus status) {
    return status != APIStatus::None && !IsSuccess(status);
}
constexpr bool IsTimeOut(APIStatus status) {
    return status == APIStatus::TimeOut;
}
bool IsResetError(APIStatus status);

} // namespace APIDefine
