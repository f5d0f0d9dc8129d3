#pragma once

#include "app/APIRequest.h"
#include "app/JsonParser.h"
#include "app/SingletonBehaviour.h"

/// Makes requests, keeps them until they report their close, and holds the key that decrypts replies. A request does
/// nothing until it is run.
class APIManager : public SingletonBehaviour<APIManager> {
public:
    using Request = std::shared_ptr<APIRequest>;

    void SetEncryptKey(std::string key) { encryptKey = std::move(key); }

    static Request Get(std::string url, bool needEncrypt = true) {
        return CreateRequest(APIRequest::Method::Get, std::move(url), needEncrypt);
    }
    static Request Delete(std::string url, bool needEncrypt = true) {
        return CreateRequest(APIRequest::Method::Delete, std::move(url), needEncrypt);
    }
    template <class T>
    static Request Post(std::string url, const T& param, bool needEncrypt = true) {
        return CreateRequest(APIRequest::Method::Post, std::move(url), needEncrypt, JsonParser::Encode(param));
    }
    template <class T>
    static Request Put(std::string url, const T& param, bool needEncrypt = true) {
        return CreateRequest(APIRequest::Method::Put, std::move(url), needEncrypt, JsonParser::Encode(param));
    }

    bool IsApiRunning() const;
    /// Aborts and forgets every request.
    engine::Routine AppResetRoutine();

    /// Opens an exchange. A build without an endpoint answers the request for the setting itself, with the baked reply.
    static std::unique_ptr<engine::HttpTransfer> Send(engine::HttpRequest request);
    /// None without a key. Throws for a text that does not decrypt.
    static std::optional<std::string> AESDecode(std::string_view enctext);
    /// MD5, in lower-case hexadecimal.
    static std::string GetHashString(std::string_view str);

private:
    static Request CreateRequest(APIRequest::Method method, std::string url, bool needEncrypt, std::string body = {});
    void OnReport(APIRequest& sender, APIRequest::ReportType reportType);

    std::string encryptKey;
    std::vector<Request> m_APIRequests;
};
