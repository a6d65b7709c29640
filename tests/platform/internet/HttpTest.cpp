#include "platform/internet/HttpExchange_p.h"
#include "platform/internet/Internet.h"
#include "platform/system/LastError.h"
#include "platform/testing/HttpTestServer.h"
#include "platform/testing/TempHome.h"
#include "tests/platform/Worker.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>

namespace
{

struct Outcome
{
    DWORD sendError = 0;
    std::string length = "none"; // the header's text
    std::string body;
    DWORD readError = 0;

    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out)
{
    *out << "send " << outcome.sendError << " length " << outcome.length << " read " << outcome.readError << " body "
         << outcome.body.size() << " " << outcome.body.substr(0, 40);
}

Outcome Failed(DWORD error)
{
    return Outcome{.sendError = error, .length = "none", .body = {}, .readError = 0};
}

// One fetch in the steps of the program, with reads of 4096 bytes.
class Fetch
{
public:
    explicit Fetch(const std::string& path, const char* host = "127.0.0.1", INTERNET_PORT port = 0)
    {
        m_internet = InternetOpenA("Vantroy", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
        m_connection = InternetConnectA(m_internet, host, port, "", "", INTERNET_SERVICE_HTTP, 0, 0);
        m_request = HttpOpenRequestA(m_connection, "GET", path.c_str(), "HTTP/1.0", nullptr, nullptr,
                                     INTERNET_FLAG_NO_CACHE_WRITE, 0);
    }
    ~Fetch()
    {
        InternetCloseHandle(m_request);
        InternetCloseHandle(m_connection);
        InternetCloseHandle(m_internet);
    }
    Fetch(const Fetch&) = delete;
    Fetch& operator=(const Fetch&) = delete;

    Outcome Run(const std::function<void()>& onFirstBlock = nullptr)
    {
        Outcome outcome;
        if (!HttpSendRequestA(m_request, nullptr, 0, nullptr, 0))
            return Failed(GetLastError());
        char text[64] = {};
        DWORD size = sizeof text;
        if (HttpQueryInfoA(m_request, HTTP_QUERY_CONTENT_LENGTH, text, &size, nullptr))
            outcome.length = std::string(text, size);
        char block[4096];
        DWORD got = 0;
        BOOL read = FALSE;
        while ((read = InternetReadFile(m_request, block, sizeof block, &got)) && got > 0)
        {
            if (outcome.body.empty() && onFirstBlock)
                onFirstBlock();
            outcome.body.append(block, got);
        }
        outcome.readError = read ? 0 : GetLastError();
        return outcome;
    }

    HINTERNET m_internet = nullptr;
    HINTERNET m_connection = nullptr;
    HINTERNET m_request = nullptr;
};

std::string Repeated(const std::string& text, int times)
{
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

HttpAnswer Raw(const std::string& raw)
{
    return HttpAnswer{.raw = raw};
}

// Everything is sent, and the connection stays open.
HttpAnswer Kept(const std::string& raw)
{
    return HttpAnswer{.raw = raw, .stallAfter = raw.size()};
}

TEST(Http, TellsWhatTheServerSent)
{
    const std::string large(1'000'000, 'b');
    const std::tuple<const char*, HttpAnswer, Outcome> rows[] = {
        {"plain", {.body = "body"}, {0, "4", "body", 0}},
        {"large", {.body = large}, {0, "1000000", large, 0}},
        {"no length", {.body = "body", .contentLength = "none"}, {0, "none", "body", 0}},
        {"zero", {.body = "body", .contentLength = "0"}, {0, "0", "", 0}},
        {"empty length", {.body = "body", .contentLength = ""}, {0, "", "body", 0}},
        {"negative", {.body = "body", .contentLength = "-4"}, {0, "-4", "body", 0}},
        {"no number", {.body = "body", .contentLength = "1x"}, {0, "1x", "body", 0}},
        {"largest", {.body = "body", .contentLength = "18446744073709551615"}, {0, "18446744073709551615", "body", 0}},
        {"larger", {.body = "body", .contentLength = "18446744073709551616"}, {0, "18446744073709551616", "body", 0}},
        {"odd letters", Raw("HTTP/1.0 200 OK\r\ncontent-LENGTH:  2 \r\n\r\nbody"), {0, "2", "bo", 0}},
        {"longer body", {.body = "body", .contentLength = "2"}, {0, "2", "bo", 0}},
        {"shorter body", {.body = "body", .contentLength = "9"}, {0, "9", "body", 0}},
        {"two lengths",
         Raw("HTTP/1.0 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nbody"),
         {0, "2", "bo", 0}},
        {"keep-alive", Kept("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbody"), {0, "4", "body", 0}},
        {"keep-alive without a body", Kept("HTTP/1.1 204 No Content\r\n\r\n"), {0, "none", "", 0}},
        {"interim head",
         Raw("HTTP/1.1 100 Continue\r\nContent-Length: 9\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbody"),
         {0, "4", "body", 0}},
        {"chunked",
         Kept("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nbo\r\n2\r\ndy\r\n0\r\nTrailer: x\r\n\r\n"),
         {0, "none", "body", 0}},
        {"chunked, cut", Raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\nbody"), {0, "none", "body", 0}},
        {"line feeds alone", Raw("HTTP/1.0 200 OK\nContent-Length: 4\n\nbody"), {0, "4", "body", 0}},
        {"packed though nobody asked",
         Raw("HTTP/1.0 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 4\r\n\r\nbody"),
         {0, "4", "body", 0}},
        {"no HTTP", Raw("SSH-2.0-server\r\n"), Failed(ERROR_HTTP_INVALID_SERVER_RESPONSE)},
        {"binary", Raw(std::string(1000, '\0')), Failed(ERROR_HTTP_INVALID_SERVER_RESPONSE)},
        {"nothing", {.raw = "x", .stallAfter = 0, .closeEarly = true}, Failed(ERROR_INTERNET_CONNECTION_ABORTED)},
        {"reset",
         {.raw = "x", .stallAfter = 0, .closeEarly = true, .reset = true},
         Failed(ERROR_INTERNET_CONNECTION_ABORTED)},
        {"cut head", Raw("HTTP/1.0 200 OK\r\nContent-Le"), Failed(ERROR_HTTP_INVALID_SERVER_RESPONSE)},
        {"head flood",
         Raw("HTTP/1.0 200 OK\r\n" + Repeated("X-Flood: " + std::string(1000, 'f') + "\r\n", 400) + "\r\nbody"),
         Failed(ERROR_HTTP_INVALID_SERVER_RESPONSE)},
        {"interim flood", Raw(Repeated("HTTP/1.1 100 Continue\r\n\r\n", 20'000) + "HTTP/1.0 200 OK\r\n\r\n"),
         Failed(ERROR_HTTP_INVALID_SERVER_RESPONSE)},
    };
    HttpTestServer server;
    for (const auto& [name, answer, outcome] : rows)
    {
        server.Serve("/x", answer);
        EXPECT_EQ(Fetch("/x").Run(), outcome) << name;
    }
}

TEST(Http, FollowsRedirects)
{
    HttpTestServer server;
    for (int i = 0; i < 11; ++i)
        server.Serve(
            "/hop" + std::to_string(i),
            HttpAnswer{.status = i % 2 ? 301 : 302, .body = "moved", .location = "hop" + std::to_string(i + 1)});
    server.Serve("/hop11", "end");
    EXPECT_EQ(Fetch("/hop1").Run(), (Outcome{0, "3", "end", 0}));
    EXPECT_EQ(Fetch("/hop0").Run(), Failed(ERROR_HTTP_REDIRECT_FAILED));

    const std::pair<const char*, Outcome> rows[] = {
        {"http://127.0.0.1/hop11", {0, "3", "end", 0}},
        {"http://user:secret@127.0.0.1/hop11", {0, "3", "end", 0}},
        {"//127.0.0.1/x/../hop11#part", {0, "3", "end", 0}},
        {"a b\xC3\xBC", {0, "4", "well", 0}},
        {"http://127.0.0.1:1/", Failed(ERROR_INTERNET_CANNOT_CONNECT)},
        {"file:///etc/passwd", Failed(ERROR_HTTP_REDIRECT_FAILED)},
        {"ftp://127.0.0.1/x", Failed(ERROR_HTTP_REDIRECT_FAILED)},
        {"javascript:alert(1)", Failed(ERROR_HTTP_REDIRECT_FAILED)},
        {"data:text/plain,x", Failed(ERROR_HTTP_REDIRECT_FAILED)},
        {"http://[/", Failed(ERROR_HTTP_REDIRECT_FAILED)},
        {"/loop", Failed(ERROR_HTTP_REDIRECT_FAILED)},
    };
    server.Serve("/a%20b%c3%bc", "well");
    for (const auto& [location, outcome] : rows)
    {
        // The body of a redirect that never ends must not be waited for.
        const std::string head = std::string("HTTP/1.1 302 Found\r\nContent-Length: 9\r\nLocation: ") + location;
        server.Serve("/loop", Kept(head + "\r\n\r\n"));
        EXPECT_EQ(Fetch("/loop").Run(), outcome) << location;
    }
    for (const std::string& head : server.RequestHeads())
        EXPECT_EQ(head.find("Authorization"), std::string::npos);
}

TEST(Http, TrustsNoCertificateThatNobodyVouchesFor)
{
    const TempHome home;
    const std::string& folder = home.Folder();
    const std::string files = " -keyout " + folder + "/key -out " + folder + "/certificate ";
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1" + files + "2>/dev/null";
    if (std::system(make.c_str()) != 0)
        GTEST_SKIP() << "there is no openssl to make a certificate";
    const std::string serve =
        "cd " + folder + " && openssl s_server -accept 127.0.0.1:0 -cert certificate -key key -www -naccept 1 2>&1";
    FILE* const secure = popen(serve.c_str(), "r");
    char line[200] = {};
    while (std::fgets(line, sizeof line, secure) && std::strncmp(line, "ACCEPT ", 7) != 0)
    {}
    ASSERT_TRUE(std::strchr(line, ':')) << line;
    HttpTestServer server;
    server.Serve("/x", HttpAnswer{.status = 302,
                                  .location = "https://127.0.0.1:" + std::string(std::strchr(line, ':') + 1, 5) + "/"});
    EXPECT_EQ(Fetch("/x").Run(), Failed(ERROR_INTERNET_INVALID_CA));
    pclose(secure);
}

TEST(Http, SendsTheBareRequest)
{
    const std::pair<const char*, std::string> rows[] = {
        {"/a/../b//c?d=/e&f=%41%zz", "/a/../b//c?d=/e&f=%41%zz"},
        {"/a b\xC3\xBC\x7F\r\nX: y#part", "/a%20b%C3%BC%7F%0D%0AX:%20y"},
        {"/{}|\\^[]\"<>`~'()*!$,;:@?a?b", "/{}|\\^[]\"<>`~'()*!$,;:@?a?b"},
        {"", "/"},
        {"?x=1", "/?x=1"},
    };
    HttpTestServer server;
    for (const auto& [path, target] : rows)
    {
        Fetch(path).Run();
        EXPECT_EQ(server.RequestHeads().back(),
                  "GET " + target + " HTTP/1.0\r\nHost: 127.0.0.1\r\nUser-Agent: Vantroy\r\n\r\n");
    }
    const auto port = static_cast<INTERNET_PORT>(server.Port());
    Fetch("/", "localhost", port).Run();
    EXPECT_EQ(server.RequestHeads().back(),
              "GET / HTTP/1.0\r\nHost: localhost:" + std::to_string(port) + "\r\nUser-Agent: Vantroy\r\n\r\n");
}

TEST(Http, AsksTheProxyOfTheEnvironment)
{
    HttpTestServer proxy;
    unsetenv("VANTROY_HTTP_PORT");
    setenv("http_proxy", ("http://127.0.0.1:" + std::to_string(proxy.Port())).c_str(), 1);
    proxy.Serve("http://pictures.invalid/a", "proxied");
    EXPECT_EQ(Fetch("/a", "pictures.invalid").Run(), (Outcome{0, "7", "proxied", 0}));
    EXPECT_EQ(proxy.RequestHeads(),
              std::vector<std::string>{"GET http://pictures.invalid/a HTTP/1.0\r\nHost: pictures.invalid\r\n"
                                       "User-Agent: Vantroy\r\n\r\n"});
    // This machine is asked directly.
    Fetch("/a", "127.0.0.1", static_cast<INTERNET_PORT>(proxy.Port())).Run();
    EXPECT_EQ(proxy.Requests().back(), "GET /a HTTP/1.0");
    unsetenv("http_proxy");
}

TEST(Http, SilenceEndsTheCall)
{
    SetHttpLimits({.connect = std::chrono::seconds(10), .silence = std::chrono::milliseconds(100)});
    HttpTestServer server;
    server.Serve("/body", HttpAnswer{.body = std::string(9000, 'b'), .stallAfter = 5000});
    server.Serve("/head", HttpAnswer{.raw = "HTTP/1.0 200 OK\r\n", .stallAfter = 17});
    EXPECT_EQ(Fetch("/body").Run(), (Outcome{0, "9000", std::string(5000, 'b'), ERROR_INTERNET_TIMEOUT}));
    EXPECT_EQ(Fetch("/head").Run(), Failed(ERROR_INTERNET_TIMEOUT));
    // A head that never ends counts as silence, however often a line of it comes; a body that comes slowly does not.
    SetHttpLimits({.connect = std::chrono::seconds(10), .silence = std::chrono::milliseconds(500)});
    server.Serve("/drips", HttpAnswer{.raw = "HTTP/1.0 200 OK\r\n" + Repeated("X:\r\n", 10'000),
                                      .pause = std::chrono::milliseconds(1)});
    EXPECT_EQ(Fetch("/drips").Run(), Failed(ERROR_INTERNET_TIMEOUT));
    const std::string slow(60, 's');
    server.Serve("/slow", HttpAnswer{.body = slow, .pause = std::chrono::milliseconds(10)});
    EXPECT_EQ(Fetch("/slow").Run(), (Outcome{0, "60", slow, 0}));
    SetHttpLimits({});
}

TEST(Http, CancelBreaksABlockedCall)
{
    HttpTestServer server;
    server.Serve("/body", HttpAnswer{.body = "body", .stallAfter = 2});
    server.Serve("/head", HttpAnswer{.raw = "HTTP/1.0", .stallAfter = 8});
    for (const char* path : {"/body", "/head"})
    {
        Outcome outcome;
        std::atomic<bool> reading = path == std::string("/head");
        const std::size_t requests = server.Requests().size();
        const Worker thread([&] { outcome = Fetch(path).Run([&] { reading = true; }); });
        while (server.Requests().size() == requests || !reading)
            std::this_thread::yield();
        thread->CancelSynchronousIo();
        thread->Wait();
        EXPECT_EQ(outcome.sendError + outcome.readError, ERROR_INTERNET_OPERATION_CANCELLED);
    }
}

// A browser that is opened during a run lives on, and would hold the connection.
TEST(Http, AProgramThatIsStartedGetsNoConnection)
{
    HttpTestServer server;
    server.Serve("/x", HttpAnswer{.body = "body", .stallAfter = 2});
    int connections = 0;
    const auto look = [&] {
        for (int descriptor = 0; descriptor < 100; ++descriptor)
        {
            sockaddr_in peer = {};
            socklen_t size = sizeof peer;
            if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) != 0 ||
                ntohs(peer.sin_port) != server.Port())
                continue;
            ++connections;
            EXPECT_TRUE(fcntl(descriptor, F_GETFD) & FD_CLOEXEC);
        }
        server.Release();
    };
    Fetch("/x").Run(look);
    EXPECT_EQ(connections, 1);
}

TEST(Http, HandlesKnowWhatTheyAre)
{
    HttpTestServer server;
    server.Serve("/x", "0123456789");
    Fetch fetch("/x");
    char text[4] = {};
    DWORD size = sizeof text;
    DWORD got = 1;
    EXPECT_FALSE(InternetReadFile(fetch.m_request, text, size, &got));
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_INCORRECT_HANDLE_STATE);
    EXPECT_FALSE(InternetReadFile(fetch.m_connection, text, size, &got));
    EXPECT_EQ(GetLastError(), ERROR_INTERNET_INCORRECT_HANDLE_TYPE);
    EXPECT_FALSE(HttpSendRequestA(fetch.m_internet, nullptr, 0, nullptr, 0));
    EXPECT_FALSE(HttpSendRequestA(nullptr, nullptr, 0, nullptr, 0));
    EXPECT_FALSE(InternetConnectA(fetch.m_request, "h", 0, "", "", INTERNET_SERVICE_HTTP, 0, 0));
    for (const char* host : {"", "a b", "a/b", "user@h", "h:80", "[::1", "h\r\nX: y"})
        EXPECT_FALSE(InternetConnectA(fetch.m_internet, host, 0, "", "", INTERNET_SERVICE_HTTP, 0, 0)) << host;
    // Closed first, the Internet handle leaves its requests usable; closed twice it is merely unknown.
    EXPECT_TRUE(InternetCloseHandle(fetch.m_internet));
    EXPECT_FALSE(InternetCloseHandle(fetch.m_internet));
    EXPECT_FALSE(InternetConnectA(fetch.m_internet, "h", 0, "", "", INTERNET_SERVICE_HTTP, 0, 0));
    EXPECT_TRUE(HttpSendRequestA(fetch.m_request, nullptr, 0, nullptr, 0));
    size = 2;
    EXPECT_FALSE(HttpQueryInfoA(fetch.m_request, HTTP_QUERY_CONTENT_LENGTH, text, &size, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(size, 3u);
    EXPECT_TRUE(HttpQueryInfoA(fetch.m_request, HTTP_QUERY_CONTENT_LENGTH, text, &size, nullptr));
    EXPECT_STREQ(text, "10");
}

} // namespace
