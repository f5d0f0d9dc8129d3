/*
 * Sends an HTTP request from a routine, turns the reply into a status and an optional body, and
 * raises the callbacks. `Run` clears the old result, raises the prepare callback and goes on to
 * `Retry`, which starts `WaitForRequest`. That routine polls the transfer once a frame, hands a
 * reply to `HandleSuccess` or `HandleError`, and ends in `ReportOutcome`. A time-out raises no
 * callback and leaves only its status, so the caller has to notice it and choose between `Retry`
 * and `DoTimeOut`.
 */
#include "app/APIRequest.h"

#include "app/APIManager.h"
#include "app/TimeUtil.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <array>

namespace {

constexpr int FirstHttpErrorCode = 400;

std::optional<std::string> FindHeader(const engine::HttpHeaders& headers, std::string_view key) {
    // Names are compared exactly, case included, and the first match wins.
    const auto found = std::ranges::find(headers, key, &engine::HttpHeaders::value_type::first);
    return found == headers.end() ? std::nullopt : std::optional(found->second);
}

/// 0 for anything but an HTTP date after 1970.
int64_t ParseHttpDate(const std::string& text) {
    const auto date = DateTime::ParseHttp(text, TimeUtil::UtToUtcDt(TimeUtil::UnixTime()).year);
    return date ? std::max<int64_t>(TimeUtil::UtcDtToUt(*date), 0) : 0;
}

} // namespace

APIRequest::APIRequest(Method method, std::string url, bool isEncrypt, OnReportEvent onReport)
    : m_Method(method), m_APIUrl(std::move(url)), m_IsEncrypt(isEncrypt), onReportEvent(std::move(onReport)) {}

APIRequest& APIRequest::SetBody(std::string json) {
    m_BodyJson = std::move(json);
    return *this;
}

APIRequest& APIRequest::SetHeader(std::string key, std::string value) {
    RequireIdle();
    if (GetHeader(key))
        throw std::runtime_error("the header " + key + " is already set");
    m_Header.emplace_back(std::move(key), std::move(value));
    return *this;
}

std::optional<std::string> APIRequest::GetHeader(std::string_view key) const {
    return FindHeader(m_Header, key);
}

void APIRequest::RequireIdle() const {
    if (IsRunning())
        throw std::runtime_error("Already running");
}

void APIRequest::Run() {
    RequireIdle();
    ClearResponse();
    // The request is still idle here, so the callback may set headers and the body; they are read
    // when the routine calls `ToHttpRequest`.
    onPrepareEvent(*this);
    Retry();
}

void APIRequest::Retry() {
    ClearResponse();
    // An earlier routine must not go on beside the new one, or both would write the same status
    // and raise the same callbacks.
    m_RequestCorutine.Stop();
    m_RequestCorutine = APIManager::Instance().StartRoutine(WaitForRequest(shared_from_this()));
}

void APIRequest::DoTimeOut() {
    // The manager drops its reference at the close report, and a callback may drop the caller's,
    // so this one keeps the object alive to the end of the method.
    const auto keepAlive = shared_from_this();
    onErrorEvent(*this);
    onErrorCloseEvent(*this);
    onReportEvent(*this, ReportType::Close);
}

void APIRequest::ClearResponse() {
    m_StatusCode = APIStatus::None;
    m_LastError = {};
}

engine::Routine APIRequest::WaitForRequest(std::shared_ptr<APIRequest> keepAlive) {
    // An abort left over from an earlier run would otherwise end this one at its first check.
    m_IsAbort = false;
    for (int tryCount = 0; tryCount < MaxTryCount; ++tryCount) {
        const auto transfer = APIManager::Send(ToHttpRequest());
        // Each try has its own deadline, so two tries of 15 seconds give a time-out after about
        // 30.
        const double deadline = engine::RealTime() + TimeoutSecond;
        // Waiting comes before checking, so even a reply that is ready at once is handled only
        // after `Run` has returned.
        do {
            co_await engine::NextFrame();
        } while (!m_IsAbort && !transfer->Reply() && engine::RealTime() < deadline);

        // Abort is checked before the reply, so a reply that arrives in the same frame is dropped.
        if (m_IsAbort) {
            onAbortEvent(*keepAlive);
            co_return;
        }
        if (const engine::HttpReply* reply = transfer->Reply()) {
            // Status 0 stands for no reply at all. Codes from 1 to 399 have their body decoded,
            // but 304, for example, becomes `Unkown` in `FromHttpCode`, and `ReportOutcome` then
            // raises the error callback.
            if (reply->status != 0 && reply->status < FirstHttpErrorCode)
                HandleSuccess(*reply);
            else
                HandleError(*reply);
            ReportOutcome();
            co_return;
        }
    }
    m_StatusCode = APIStatus::TimeOut;
    m_LastError = {0, "Request timeout"};
}

engine::HttpRequest APIRequest::ToHttpRequest() const {
    // The order follows `Method` from `Get` = 0. `None` is -1, which turns into a huge index and
    // makes `at` throw.
    static constexpr std::array Verbs{"GET", "POST", "PUT", "DELETE"};
    engine::HttpHeaders headers{{"Content-Type", "application/json"}};
    headers.insert(headers.end(), m_Header.begin(), m_Header.end());
    return {Verbs.at(static_cast<size_t>(m_Method)), m_APIUrl, std::move(headers), m_BodyJson};
}

void APIRequest::HandleSuccess(const engine::HttpReply& reply) {
    // Cleared first, so that a failed decode does not leave the body of an earlier run.
    m_ResponseJson.reset();
    try {
        if (!reply.body.empty())
            m_ResponseJson = m_IsEncrypt ? APIManager::AESDecode(reply.body) : reply.body;
    } catch (const std::exception&) {
        m_StatusCode = APIStatus::DecodeError;
        m_LastError = {reply.status, "Decode Failure"};
        return;
    }
    m_StatusCode = APIDefine::FromHttpCode(reply.status);
    m_ResponseUnixTime = ParseHttpDate(FindHeader(reply.headers, "date").value_or(""));
    m_ResponsedLocalTime = TimeUtil::UnixTime();
}

void APIRequest::HandleError(const engine::HttpReply& reply) {
    if (reply.status == 0) {
        m_StatusCode = APIStatus::ConnectionFailur;
        m_LastError = {0, "No reply"};
        return;
    }
    m_StatusCode = APIDefine::FromHttpCode(reply.status);
    // Stands when the reply has no body. A body replaces it with the server's own account, so a
    // 404 can end with the status `NotFound` and the code 40402.
    m_LastError = {reply.status, "HTTP error " + std::to_string(reply.status)};
    try {
        if (!reply.body.empty())
            m_LastError = JsonParser::Decode<APIError>(reply.body);
    } catch (const std::exception&) {
        // Decoding throws before the assignment, so `m_LastError` still holds the HTTP code.
        m_StatusCode = APIStatus::Unkown;
    }
}

void APIRequest::ReportOutcome() {
    if (APIDefine::IsSuccess(m_StatusCode))
        onResponseEvent(*this, m_ResponseJson);
    else
        onErrorEvent(*this);
    // Comes last, so that the callbacks above run while the manager still lists the request.
    onReportEvent(*this, ReportType::Close);
}
