/*
 * Sends single API requests to a loopback server and checks the status, the callbacks and the data
 * they end with. Send() starts a request and each callback adds its name to `heard`, so a callback
 * that came twice would show. Await() spends real time but no game time, while Run() spends game
 * time; time-outs are therefore reached on purpose and not by a slow network.
 */
#include "app/APIManager.h"
#include "tests/launch/LaunchTest.h"

namespace {

class Requests : public LaunchTest {
protected:
    Requests() {
        Start("Gallery");
        // Must be the key with which Sealed() closes the replies, or none of them could be read.
        APIManager::Instance().SetEncryptKey(AppModel::NetEncryptKey());
    }

    /// Notes the callbacks in `heard`.
    APIManager::Request Send(APIManager::Request request = APIManager::Get(APIDefine::ToUrl(API::Setting))) {
        heard.clear();
        request->OnResponse({this, [this] { heard += "response"; }})
            .OnError({this, [this] { heard += "error"; }})
            .OnAbort({this, [this] { heard += "abort"; }})
            .Run();
        return request;
    }

    void AwaitEnd() {
        Await([] { return !APIManager::Instance().IsApiRunning(); });
    }

    // `tryNumber` counts all requests the server has received, not those of one Send(). The two
    // runs end 0.1 seconds before and after the limit, which shows that nothing is repeated early.
    void LetTimeOut(size_t tryNumber) {
        Await([&] { return server->Requests().size() == tryNumber; });
        Run(APIRequest::TimeoutSecond - 0.1f);
        EXPECT_EQ(server->Requests().size(), tryNumber);
        Run(0.2f);
    }

    std::string heard;
};

TEST_F(Requests, EachKindOfReplyGivesItsStatus) {
    const std::string date = "Sun, 06 Nov 1994 08:49:37 GMT";
    // A success whose body cannot be opened ends as 902 and keeps 200 as error code, whereas an
    // empty body is a plain response without JSON. Statuses such as 418 and 500 become 999 with
    // the original as error code. An error body that can be read supplies its own code, 40402 for
    // the 503.
    const struct {
        LoopbackServer::Answer answer;
        int status;
        std::string heard;
        int errorCode = 0;
        int64_t serverTime = 0;
        std::optional<std::string> json;
    } cases[] = {
        {{200, Sealed("{}"), date}, 200, "response", 0, 784'111'777, "{}"},
        {{200, Sealed("{}"), "Sunday, 06-Nov-94 08:49:37 GMT"}, 200, "response", 0, 784'111'777, "{}"},
        {{200, Sealed("{}"), "Sun Nov  6 08:49:37 1994"}, 200, "response", 0, 784'111'777, "{}"},
        {{201, Sealed("{}"), "yesterday"}, 201, "response", 0, 0, "{}"},
        {{200, ""}, 200, "response"},
        {{200, "<html>", date}, 902, "error", 200},
        {{200, CryptData::SealBase64(AppModel::EncryptKey(), "{}").substr(4)}, 902, "error", 200},
        {{204}, 999, "error"},
        {{404}, 404, "error", 404},
        {{418}, 999, "error", 418},
        {{503, R"({"code":40402,"message":"closed"})"}, 503, "error", 40402},
        {{500, "<html>"}, 999, "error", 500},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(std::to_string(expected.answer.status) + " " + expected.answer.body);
        Serve({expected.answer});
        const auto request = Send();
        AwaitEnd();
        EXPECT_EQ(static_cast<int>(request->StatusCode()), expected.status);
        EXPECT_EQ(heard, expected.heard);
        EXPECT_EQ(request->LastError().code, expected.errorCode);
        EXPECT_EQ(request->ResponseUnixTime(), expected.serverTime);
        EXPECT_EQ(request->ResponseJson(), expected.json);
        // Nobody else may still hold the request once it has ended.
        EXPECT_EQ(request.use_count(), 1);
        EXPECT_EQ(server->Requests(), std::vector<std::string>{"GET /and application/json "});
    }
}

TEST_F(Requests, ARefusedConnectionIsAnError) {
    Serve({{}});
    // The endpoint keeps the address of a port on which nothing listens any more.
    server.reset();
    const auto request = Send();
    AwaitEnd();
    EXPECT_EQ(request->StatusCode(), APIStatus::ConnectionFailur);
    EXPECT_EQ(heard, "error");
}

TEST_F(Requests, ATimeOutIsRepeatedOnceAndThenEndsInSilence) {
    Serve({{0}, {200, Sealed("{}")}, {0}});
    const auto lucky = Send();
    LetTimeOut(1);
    AwaitEnd();
    EXPECT_EQ(lucky->StatusCode(), APIStatus::OK);
    EXPECT_EQ(heard, "response");

    // The lucky request used up answers one and two, so both tries of this one, requests three and
    // four, meet the last, silent answer.
    const auto unlucky = Send();
    LetTimeOut(3);
    LetTimeOut(4);
    EXPECT_FALSE(unlucky->IsRunning());
    EXPECT_EQ(unlucky->StatusCode(), APIStatus::TimeOut);
    EXPECT_EQ(heard, "");
}

TEST_F(Requests, ARunningOneCanOnlyBeAborted) {
    Serve({{0}});
    const auto request = Send(APIManager::Post(server->Address() + "note", APIError{7, "hi"}));
    // The request must have arrived before its body is read and the calls below are refused.
    Await([&] { return !server->Requests().empty(); });
    EXPECT_EQ(server->Requests()[0], R"(POST /note application/json {"code":7,"message":"hi"})");
    EXPECT_THROW(request->Run(), std::runtime_error);
    EXPECT_THROW(request->OnError({}), std::runtime_error);

    APIManager::Instance().StartRoutine(APIManager::Instance().AppResetRoutine());
    Run(0.1f);
    EXPECT_EQ(heard, "abort");
    EXPECT_EQ(request->StatusCode(), APIStatus::None);
    EXPECT_EQ(request.use_count(), 1);
}

TEST_F(Requests, TheHashIsMd5) {
    EXPECT_EQ(APIManager::GetHashString("a"), "0cc175b9c0f1b6a831c399e269772661");
}

} // namespace
