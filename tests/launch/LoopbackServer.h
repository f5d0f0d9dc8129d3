#pragma once

#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on the loopback interface that gives prepared answers in turn, the last one over and over.
class LoopbackServer {
public:
    struct Answer {
        /// 0 keeps the client waiting for ever.
        int status = 200;
        std::string body;
        std::string date;
    };

    explicit LoopbackServer(std::vector<Answer> answers);
    ~LoopbackServer();

    /// With a final slash.
    std::string Address() const;
    /// Each as "METHOD path content-type body".
    std::vector<std::string> Requests() const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};
