#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string address;
    HttpHeaders headers;
    std::string body;
};

struct HttpReply {
    /// 0 when no reply came, or one that is too long.
    int status = 0;
    /// Names are in lower case.
    HttpHeaders headers;
    std::string body;
};

/// A request under way. Dropping it aborts the request.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
    /// None until the transfer has ended.
    virtual const HttpReply* Reply() = 0;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    /// Never blocks, and sets no time limit: the caller gives up by dropping the transfer.
    virtual std::unique_ptr<HttpTransfer> Send(HttpRequest request) = 0;

    /// HTTP and HTTPS with verified certificates, off the main thread.
    static std::shared_ptr<HttpClient> Native();
};

} // namespace engine
