/*
 * Builds the web service's addresses from a build setting and sorts HTTP codes into the client's
 * statuses.
 */
#include "app/APIDefine.h"

#include "app/BuildSettings.h"

#include <array>

namespace APIDefine {

using enum APIStatus;

std::string EndpointUrl() {
    const std::string endpoint = BuildSettings::Get("endpoint");
    // An empty endpoint gets no slash, because `APIManager::Send` recognises a build without a
    // server by the empty result.
    return endpoint.empty() || endpoint.ends_with('/') ? endpoint : endpoint + "/";
}

std::string_view ToPath(API apiType) {
    static constexpr std::array APIUrls{"and"};
    return APIUrls.at(static_cast<size_t>(apiType));
}

APIStatus FromHttpCode(int code) {
    const auto status = static_cast<APIStatus>(code);
    // The cast alone would let through a value such as 418, which equals no enumerator. The
    // client's own codes from 900 on do not count as HTTP codes either and become `Unkown`.
    const bool isNamed = IsSuccess(status) || IsResetError(status) || status == BadRequest || status == NotFound ||
                         status == ServerError;
    return isNamed ? status : Unkown;
}

bool IsResetError(APIStatus status) {
    return status == Unauthorized || status == NeedReLogin || status == NeedAppUpdate || status == NeedResUpdate ||
           status == ServerMaintenance;
}

} // namespace APIDefine
