/*
 * Creates requests, holds them in a shared list and opens the HTTP transfers that they poll. A
 * request calls back into `Send` for each try and into `AESDecode` for an encrypted reply; its
 * close report then takes it off the list. A request that timed out stays listed, so that it can
 * be retried or given up with `DoTimeOut`.
 */
#include "app/APIManager.h"

#include "app/CryptData.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"

#include <fmt/format.h>
#include <openssl/evp.h>

namespace {

// A transfer whose reply is there from the start, so the first poll of a request finds it.
class EndedTransfer : public engine::HttpTransfer {
public:
    explicit EndedTransfer(engine::HttpReply reply) : m_Reply(std::move(reply)) {}
    const engine::HttpReply* Reply() override { return &m_Reply; }

private:
    engine::HttpReply m_Reply;
};

} // namespace

APIManager::Request APIManager::CreateRequest(APIRequest::Method method, std::string url, bool needEncrypt,
                                              std::string body) {
    APIManager& manager = Instance();
    const APIRequest::OnReportEvent onReport{&manager, &APIManager::OnReport};
    const auto request = std::make_shared<APIRequest>(method, std::move(url), needEncrypt, onReport);
    request->SetBody(std::move(body));
    manager.m_APIRequests.push_back(request);
    return request;
}

void APIManager::OnReport(APIRequest& sender, APIRequest::ReportType reportType) {
    if (reportType == APIRequest::ReportType::Close)
        std::erase(m_APIRequests, sender.shared_from_this());
}

bool APIManager::IsApiRunning() const {
    return std::ranges::any_of(m_APIRequests, &APIRequest::IsRunning);
}

engine::Routine APIManager::AppResetRoutine() {
    // The copy keeps the loops valid if the list changes while they wait, for instance when an
    // abort callback makes a new request.
    const std::vector<Request> requests = m_APIRequests;
    for (const Request& request : requests)
        request->Abort();
    // `Abort` only sets a flag, which the request's own routine reads after its next frame, so a
    // running request needs a frame to raise its abort callback.
    for (const Request& request : requests) {
        if (request->IsRunning())
            co_await engine::NextFrame();
    }
    m_APIRequests.clear();
    co_await engine::NextFrame();
}

std::unique_ptr<engine::HttpTransfer> APIManager::Send(engine::HttpRequest request) {
    engine::HttpReply reply;
    // With an empty endpoint `ToUrl` yields the bare path "and", and a request for exactly that
    // address is answered from the baked resource. Other requests go to the platform's client, or
    // end with a default reply when there is none.
    if (APIDefine::EndpointUrl().empty() && request.address == APIDefine::ToUrl(API::Setting))
        reply = {.status = static_cast<int>(APIStatus::OK),
                 .body = engine::resources::Read("ServerSetting").value_or("")};
    else if (const auto& http = engine::Platform::Current().http)
        return http->Send(std::move(request));
    return std::make_unique<EndedTransfer>(std::move(reply));
}

std::optional<std::string> APIManager::AESDecode(std::string_view enctext) {
    const std::string& key = Instance().encryptKey;
    // `HandleSuccess` takes the missing key as a success without a body, not as a decode failure.
    return key.empty() ? std::nullopt : std::optional(CryptData::OpenBase64(key, enctext));
}

std::string APIManager::GetHashString(std::string_view str) {
    std::array<unsigned char, 16> digest;
    if (!EVP_Digest(str.data(), str.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    // The 16 bytes give 32 digits. The `02` keeps leading zeros: a byte of 10 gives "0a", not "a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}
