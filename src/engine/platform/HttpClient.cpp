/*
 * Runs each HTTP request through libcurl on a thread of its own. The caller polls Reply, which
 * stays null until the thread has filled in the reply and set m_Ended. A failed or aborted
 * transfer ends with an empty reply, not an exception. Destroying the transfer asks the thread to
 * stop and waits for it.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <thread>

namespace engine {
namespace {

constexpr size_t MaxReplyBytes = 1 << 20;
constexpr long MaxRedirects = 5;
constexpr int AbortPollMilliseconds = 20;

// Returning less than it was given makes curl fail the transfer, so a reply over the limit is
// dropped whole, not cut short.
size_t ReceiveBody(char* bytes, size_t, size_t count, std::string* body) {
    if (body->size() + count > MaxReplyBytes)
        return 0;
    body->append(bytes, count);
    return count;
}

class CurlTransfer final : public HttpTransfer {
public:
    explicit CurlTransfer(HttpRequest request)
        : m_Request(std::move(request)), m_Thread([this](const std::stop_token& abort) { Run(abort); }) {}

    // Once m_Ended is set the thread no longer touches m_Reply, so the caller can read it without
    // a lock.
    const HttpReply* Reply() override { return m_Ended ? &m_Reply : nullptr; }

private:
    void Run(const std::stop_token& abort) {
        curl_slist* headers = nullptr;
        for (const auto& [name, value] : m_Request.headers)
            headers = curl_slist_append(headers, (name + ": " + value).c_str());

        CURL* easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, m_Request.address.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A secure request is never redirected to a plain one.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                         m_Request.address.starts_with("http:") ? "http,https" : "https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
        // Without this curl may use signals for its timeouts, which does not go with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, m_Request.method.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, ReceiveBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &m_Reply.body);
        if (!m_Request.body.empty()) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(m_Request.body.size()));
            // curl does not copy these bytes; they stay valid because m_Request outlives the
            // thread.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, m_Request.body.data());
        }

        CURLM* multi = curl_multi_init();
        curl_multi_add_handle(multi, easy);
        // The multi interface is used for a single request because its loop can be left between
        // steps. The poll wakes on traffic or after 20 ms, so an abort is noticed soon even when
        // the server is silent.
        for (int running = 1;
             !abort.stop_requested() && curl_multi_perform(multi, &running) == CURLM_OK && running > 0;)
            curl_multi_poll(multi, nullptr, 0, AbortPollMilliseconds, nullptr);
        int waiting = 0;
        // An aborted transfer has no outcome message and also lands in the else branch, which
        // discards any body received so far.
        if (const CURLMsg* outcome = curl_multi_info_read(multi, &waiting); outcome && outcome->data.result == CURLE_OK)
            ReadStatusAndHeaders(easy);
        else
            m_Reply = {};

        curl_multi_remove_handle(multi, easy);
        curl_multi_cleanup(multi);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
        // Comes last, since from here on the caller may read the reply.
        m_Ended = true;
    }

    void ReadStatusAndHeaders(CURL* easy) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        m_Reply.status = static_cast<int>(status);
        // The -1 selects the last response, leaving out the headers of redirects on the way.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
            std::string name = header->name;
            // Header names ignore case in HTTP; in lower case callers can compare them directly.
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            m_Reply.headers.emplace_back(std::move(name), header->value);
        }
    }

    HttpRequest m_Request;
    HttpReply m_Reply;
    std::atomic<bool> m_Ended = false;
    // Declared last so that the thread starts after the members it uses exist, and is stopped and
    // joined before they are destroyed.
    std::jthread m_Thread;
};

class CurlClient final : public HttpClient {
public:
    std::unique_ptr<HttpTransfer> Send(HttpRequest request) override {
        // Only now: most runs of the game never make a request.
        [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        return std::make_unique<CurlTransfer>(std::move(request));
    }
};

} // namespace

std::shared_ptr<HttpClient> HttpClient::Native() {
    return std::make_shared<CurlClient>();
}

} // namespace engine
