// Bytes that a client sends the web service's server.
#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "fuzz/targets.h"
#include "platform/folders.h"
#include "service/request_head.h"
#include "service/server.h"

namespace dollvane::fuzz {
namespace {

/// Sends the bytes on a connection of its own, and gives what comes back until the server hangs up.
std::string exchange(int port, std::string_view bytes) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  std::string received;
  if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    char buffer[4096];
    pollfd watched{.fd = socket, .events = POLLIN};
    for (ssize_t count; poll(&watched, 1, 2'000) == 1 && (count = recv(socket, buffer, sizeof buffer, 0)) > 0;) {
      received.append(buffer, static_cast<std::size_t>(count));
    }
  }
  close(socket);
  return received;
}

bool isJsonReply(const std::string& reply) {
  const std::size_t body = reply.find("\r\n\r\n");
  return reply.starts_with("HTTP/1.1 ") && body != reply.npos &&
         nlohmann::json::parse(reply.substr(body + 4), nullptr, false).is_object();
}

}  // namespace

Target headTarget() {
  const auto folder = std::make_shared<platform::TemporaryFolder>();
  const auto service = std::make_shared<service::Service>(platform::artFolder(), folder->path());
  const auto server = std::make_shared<service::Server>(*service);
  const int port = std::stoi(server->url().substr(server->url().rfind(':') + 1));
  return [folder, service, server, port](std::string_view input) {
    const service::HeadVerdict verdict = service::judgeHead(input.substr(0, service::kLongestHead));
    // Whatever has no end waits for its deadline, which a fuzzer cannot afford.
    if (verdict.kind == service::HeadVerdict::Kind::incomplete) return;
    require(isJsonReply(exchange(port, input)), "every head that is whole or refused gets a JSON reply");
  };
}

}  // namespace dollvane::fuzz
