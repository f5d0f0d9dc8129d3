/*
 * Runs an httplib server on a thread of its own and answers from a prepared list. The handlers run
 * on the server's threads while the test reads the requests, so a mutex guards the log, whose
 * length also picks the next answer.
 */
#include "tests/launch/LoopbackServer.h"

#include <httplib.h>

struct LoopbackServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::vector<Answer> answers;
    std::mutex mutex;
    std::vector<std::string> requests;
    std::atomic<bool> isStopping = false;

    void Respond(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Counted before the request is logged: with three answers, the requests get 0, 1, 2, 2
        // and so on. The list needs at least one entry.
        const Answer& answer = answers[std::min(requests.size(), answers.size() - 1)];
        requests.push_back(request.method + " " + request.path + " " + request.get_header_value("Content-Type") + " " +
                           request.body);
        // Released before the wait below, or one silent answer would block other requests and
        // Requests().
        lock.unlock();

        if (answer.status == 0)
            return isStopping.wait(false);
        response.status = answer.status;
        response.set_content(answer.body, "text/plain");
        if (!answer.date.empty())
            response.set_header("Date", answer.date);
    }
};

LoopbackServer::LoopbackServer(std::vector<Answer> answers) : m_State(std::make_unique<State>()) {
    State& state = *m_State;
    state.answers = std::move(answers);
    const httplib::Server::Handler respond = std::bind_front(&State::Respond, &state);
    state.server.Get(".*", respond).Post(".*", respond).Put(".*", respond).Delete(".*", respond);
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port < 0)
        throw std::runtime_error("cannot listen on the loopback interface");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    // The destructor's stop() needs a server that is already running.
    while (!state.server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Wakes the silent handlers first; the server's thread cannot end while one still waits, and
    // join() would hang.
    m_State->isStopping = true;
    m_State->isStopping.notify_all();
    m_State->server.stop();
    m_State->thread.join();
}

std::string LoopbackServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(m_State->port) + "/";
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::lock_guard lock(m_State->mutex);
    return m_State->requests;
}
