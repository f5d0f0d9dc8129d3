#pragma once

#include "app/APIDefine.h"
#include "engine/core/Callback.h"
#include "engine/platform/HttpClient.h"
#include "engine/routine/Routine.h"

#include <optional>

/// One HTTP exchange, sent once more after a time-out. `APIManager` makes it and shares it with the caller. Failures
/// are statuses; the only error thrown is "Already running", by `Run` and the setters.
class APIRequest : public std::enable_shared_from_this<APIRequest> {
public:
    enum class Method { None = -1, Get, Post, Put, Delete };
    enum class ReportType { None, Close };

    using OnAPIRequestEvent = engine::Callback<APIRequest&>;
    using OnResponseEvent = engine::Callback<APIRequest&, const std::optional<std::string>&>;
    using OnReportEvent = engine::Callback<APIRequest&, ReportType>;

    static constexpr int MaxTryCount = 2;
    static constexpr float TimeoutSecond = 15;

    APIRequest(Method method, std::string url, bool isEncrypt, OnReportEvent onReport);

    APIRequest& OnPrepare(OnAPIRequestEvent callback) { return SetWhileIdle(onPrepareEvent, callback); }
    APIRequest& OnResponse(OnResponseEvent callback) { return SetWhileIdle(onResponseEvent, callback); }
    /// Not called for a time-out.
    APIRequest& OnError(OnAPIRequestEvent callback) { return SetWhileIdle(onErrorEvent, callback); }
    /// Called only by `DoTimeOut`.
    APIRequest& OnErrorClose(OnAPIRequestEvent callback) { return SetWhileIdle(onErrorCloseEvent, callback); }
    APIRequest& OnAbort(OnAPIRequestEvent callback) { return SetWhileIdle(onAbortEvent, callback); }
    APIRequest& SetBody(std::string json);
    /// Throws for a key that has been set before.
    APIRequest& SetHeader(std::string key, std::string value);
    std::optional<std::string> GetHeader(std::string_view key) const;

    void Run();
    /// Starts over, without the prepare callback.
    void Retry();
    /// Takes effect within a frame.
    void Abort() { m_IsAbort = true; }
    /// Gives a timed-out request up.
    void DoTimeOut();
    void ClearResponse();
    void SetThroughErrorStatusCode() { m_StatusCode = APIStatus::BadRequest; }

    bool IsRunning() const { return m_RequestCorutine.IsRunning(); }
    Method MethodType() const { return m_Method; }
    const std::string& APIUrl() const { return m_APIUrl; }
    APIStatus StatusCode() const { return m_StatusCode; }
    const APIError& LastError() const { return m_LastError; }
    /// None for an empty body, and for an encrypted one while the manager has no key.
    const std::optional<std::string>& ResponseJson() const { return m_ResponseJson; }
    /// When the reply was handled, by the device.
    int64_t ResponsedLocalTime() const { return m_ResponsedLocalTime; }
    /// By the reply's "Date" header; 0 without a valid one.
    int64_t ResponseUnixTime() const { return m_ResponseUnixTime; }

private:
    template <class Slot>
    APIRequest& SetWhileIdle(Slot& slot, const Slot& callback) {
        RequireIdle();
        slot = callback;
        return *this;
    }

    void RequireIdle() const;
    /// `keepAlive` is this request, which the manager lets go of at the close report.
    engine::Routine WaitForRequest(std::shared_ptr<APIRequest> keepAlive);
    engine::HttpRequest ToHttpRequest() const;
    void HandleSuccess(const engine::HttpReply& reply);
    void HandleError(const engine::HttpReply& reply);
    void ReportOutcome();

    Method m_Method;
    std::string m_APIUrl;
    bool m_IsEncrypt;
    bool m_IsAbort = false;
    engine::RoutineHandle m_RequestCorutine;
    APIStatus m_StatusCode = APIStatus::None;
    APIError m_LastError;
    std::optional<std::string> m_ResponseJson;
    int64_t m_ResponsedLocalTime = 0;
    int64_t m_ResponseUnixTime = 0;
    engine::HttpHeaders m_Header;
    std::string m_BodyJson;
    OnAPIRequestEvent onPrepareEvent, onErrorEvent, onErrorCloseEvent, onAbortEvent;
    OnResponseEvent onResponseEvent;
    OnReportEvent onReportEvent;
};
