#include "service/server.h"

#include <microhttpd.h>
#include <netdb.h>

#include <cstdio>
#include <system_error>

namespace dollvane::service {
namespace {

/// Ample for the longest code with every byte escaped. A request beyond it is refused before the service sees it.
constexpr std::size_t kBytesPerConnection = 128 << 10;
constexpr unsigned kIdleSeconds = 30;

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

}  // namespace

Server::Server(Service& service, const Endpoint& endpoint) : daemon_(nullptr, MHD_stop_daemon) {
  const auto address = socketAddress(endpoint);
  const bool ipv6 = address->ai_family == AF_INET6;
  const std::string host = ipv6 ? "[" + endpoint.address + "]" : endpoint.address;
  const unsigned flags = MHD_USE_AUTO_INTERNAL_THREAD | (ipv6 ? MHD_USE_IPv6 : MHD_NO_FLAG);
  // clang-format off
  daemon_.reset(MHD_start_daemon(flags, endpoint.port, nullptr, nullptr, serve, &service,
                                 MHD_OPTION_SOCK_ADDR, address->ai_addr,
                                 MHD_OPTION_CONNECTION_MEMORY_LIMIT, kBytesPerConnection,
                                 MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds,
                                 MHD_OPTION_END));
  // clang-format on
  if (!daemon_) {
    const std::error_code cause(errno, std::generic_category());
    throw std::system_error(cause, "cannot listen on " + host + ":" + std::to_string(endpoint.port));
  }
  url_ = "http://" + host + ":" + std::to_string(MHD_get_daemon_info(daemon_.get(), MHD_DAEMON_INFO_BIND_PORT)->port);
}

}  // namespace dollvane::service
