/*
 * Runs a small HTTP server on one background thread, so web code can be tested against exact
 * bytes. The constructor binds and listens before the thread starts, so the address is usable at
 * once. The thread takes one connection at a time, notes its target, sends the next answer and
 * closes. A mutex guards the list of targets, shared with the test's thread.
 */
#include "support/canned_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace dollvane::tests {
namespace {

std::string readTarget(int client) {
  std::string head;
  char bytes[4096];
  while (!head.ends_with("\r\n\r\n")) {
    const ssize_t count = read(client, bytes, sizeof bytes);
    if (count <= 0) break;
    head.append(bytes, count);
  }
  // For "GET /a?b=1 HTTP/1.1" this gives "/a?b=1". If no space came, npos + 1 is 0 and the whole
  // text is returned.
  const std::size_t start = head.find(' ') + 1;
  return head.substr(start, head.find(' ', start) - start);
}

}  // namespace

CannedServer::CannedServer(std::optional<std::string> answer)
    : CannedServer(answer ? std::vector{*answer} : std::vector<std::string>()) {}

CannedServer::CannedServer(std::vector<std::string> answers) : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
  // The port stays 0, so the system picks a free one; getsockname then reads it back for the URL.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(listener_, generic, size) || listen(listener_, 8) || getsockname(listener_, generic, &size)) {
    throw std::runtime_error("cannot listen on the loopback");
  }
  url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  // Without answers no thread runs: the system still completes connections, but nobody accepts
  // them and requests() stays empty.
  if (!answers.empty()) thread_ = std::thread(&CannedServer::serve, this, std::move(answers));
}

CannedServer::~CannedServer() {
  // On Linux this wakes a blocked accept with an error, which ends the loop. The socket is closed
  // only after the join, as the thread uses it until then.
  shutdown(listener_, SHUT_RDWR);
  if (thread_.joinable()) thread_.join();
  close(listener_);
}

std::string CannedServer::reply(int status, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) +
         " Canned\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::vector<std::string> CannedServer::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void CannedServer::serve(std::vector<std::string> answers) {
  for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0; close(client)) {
    const std::string target = readTarget(client);
    std::size_t served = 0;
    {
      const std::lock_guard lock(mutex_);
      served = requests_.size();
      // Noted before the answer is sent, so a client that has its answer will find its request
      // listed.
      requests_.push_back(target);
    }
    // With two answers, a third request has served = 2 and gets index 1 again. The list must not
    // be empty, or size() - 1 would wrap.
    const std::string& answer = answers[std::min(served, answers.size() - 1)];
    // MSG_NOSIGNAL keeps a client that has hung up from ending the test process with SIGPIPE.
    send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
  }
}

}  // namespace dollvane::tests
