#include "service/server.h"

#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "service/request_head.h"

namespace dollvane::service {
namespace {

/// Ample for any head that the gate lets in, so that the library never refuses one in a form of its own.
constexpr std::size_t kBytesPerConnection = 4 * kLongestHead;

/// A connection that the server has closed gives its place back.
void noteConnection(void* places, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
  if (code != MHD_CONNECTION_NOTIFY_CLOSED) return;
  const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  if (info && info->client_addr) static_cast<Places*>(places)->giveBack(hostOf(*info->client_addr));
}

/// Every connection is a file, and the rest of the process needs files too.
Limits withinFileLimit(Limits limits) {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY) {
    limits.connections = static_cast<int>(std::min<rlim_t>(limits.connections, files.rlim_cur / 2));
  }
  return limits;
}

MHD_Result takeVariable(void* request, MHD_ValueKind, const char* name, std::size_t nameSize, const char* value,
                        std::size_t valueSize) {
  static_cast<Request*>(request)->query.emplace(std::string_view(name, nameSize), std::string_view(value, valueSize));
  return MHD_YES;
}

MHD_Result send(MHD_Connection* connection, Reply reply) {
  const std::unique_ptr<MHD_Response, void (*)(MHD_Response*)> response(
      MHD_create_response_from_buffer(reply.body.size(), reply.body.data(), MHD_RESPMEM_MUST_COPY),
      MHD_destroy_response);
  if (!response) return MHD_NO;
  MHD_add_response_header(response.get(), MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
  // An upload is a GET too, so no proxy may answer in the service's place.
  MHD_add_response_header(response.get(), MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
  // Every request passes the gate, so a connection carries one.
  MHD_add_response_header(response.get(), MHD_HTTP_HEADER_CONNECTION, "close");
  if (reply.status == Status::wrongMethod) MHD_add_response_header(response.get(), MHD_HTTP_HEADER_ALLOW, "GET");
  return MHD_queue_response(connection, static_cast<unsigned>(reply.status), response.get());
}

/// Answers as soon as the headers are in, so a body is never read and the connection closes after the reply.
MHD_Result serve(void* service, MHD_Connection* connection, const char* path, const char* method, const char*,
                 const char*, std::size_t*, void**) {
  Request request{.method = method, .path = path};
  MHD_get_connection_values_n(connection, MHD_GET_ARGUMENT_KIND, takeVariable, &request);
  Reply reply = static_cast<Service*>(service)->answer(request);
  if (!reply.fault.empty()) std::fprintf(stderr, "The web service failed: %s\n", reply.fault.c_str());
  return send(connection, std::move(reply));
}

std::unique_ptr<addrinfo, void (*)(addrinfo*)> socketAddress(const Endpoint& endpoint) {
  const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(endpoint.address.c_str(), std::to_string(endpoint.port).c_str(), &hints, &found) != 0) {
    throw std::runtime_error(endpoint.address + " is not a numeric address");
  }
  return {found, freeaddrinfo};
}

/// The listening socket, and the port that it got.
std::pair<int, int> listenOn(const addrinfo& address, const std::string& where) {
  const int listener = socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  sockaddr_storage bound{};
  socklen_t size = sizeof bound;
  // The connections of a server that stopped linger on the port for a minute; a new one may listen there at once.
  const int reuse = 1;
  if (listener < 0 || setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0 ||
      bind(listener, address.ai_addr, address.ai_addrlen) != 0 || listen(listener, SOMAXCONN) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &size) != 0) {
    const std::error_code cause(errno, std::generic_category());
    if (listener >= 0) close(listener);
    throw std::system_error(cause, "cannot listen on " + where);
  }
  const auto port = bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                                : reinterpret_cast<sockaddr_in&>(bound).sin_port;
  return {listener, ntohs(port)};
}

}  // namespace

Server::Server(Service& service, const Endpoint& endpoint, Limits limits)
    : limits_(withinFileLimit(limits)), places_(limits_), daemon_(nullptr, MHD_stop_daemon) {
  const auto address = socketAddress(endpoint);
  const std::string host = address->ai_family == AF_INET6 ? "[" + endpoint.address + "]" : endpoint.address;
  const std::string where = host + ":" + std::to_string(endpoint.port);
  const auto [listener, port] = listenOn(*address, where);

  const unsigned flags = MHD_USE_AUTO_INTERNAL_THREAD | MHD_USE_NO_LISTEN_SOCKET | MHD_USE_ITC;
  // The places keep the count. The library's own limits are far above them, since it would refuse a connection only
  // by a reset, and a closed one still counts there a little after it has given its place back.
  const auto libraryLimit = static_cast<unsigned>(2 * limits_.connections + 16);
  // clang-format off
  daemon_.reset(MHD_start_daemon(flags, 0, nullptr, nullptr, serve, &service,
                                 MHD_OPTION_CONNECTION_MEMORY_LIMIT, kBytesPerConnection,
                                 MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(limits_.headSeconds),
                                 MHD_OPTION_CONNECTION_LIMIT, libraryLimit,
                                 MHD_OPTION_NOTIFY_CONNECTION, noteConnection, &places_,
                                 MHD_OPTION_END));
  // clang-format on
  if (!daemon_) {
    close(listener);
    throw std::runtime_error("cannot serve on " + where);
  }
  gate_.emplace(listener, places_, limits_,
                [this, daemon = daemon_.get()](int socket, const sockaddr_storage& from, socklen_t size) {
                  const auto* address = reinterpret_cast<const sockaddr*>(&from);
                  // It closes the socket itself if it cannot take it.
                  if (MHD_add_connection(daemon, socket, address, size) != MHD_YES) places_.giveBack(hostOf(*address));
                });
  url_ = "http://" + host + ":" + std::to_string(port);
}

}  // namespace dollvane::service
