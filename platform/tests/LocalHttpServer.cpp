/*
 * Serves canned HTTP replies from a QTcpServer on a free local port. Each accepted socket buffers
 * bytes until the blank line that ends the request head. Answer then parses the request line and
 * headers, records the Request, and, unless the behaviour is NeverAnswer, writes one response and
 * closes the socket. Responses for a path are handed out in turn, counted in served_, which Serve
 * resets. Everything runs in the owning thread's event loop, so the server only answers while that
 * loop runs.
 */
#include "platform/tests/LocalHttpServer.h"

#include <QTcpSocket>
#include <memory>
#include <stdexcept>

namespace qorvane::testing {

namespace {

// Statuses other than these four still get a reason phrase: the generic "Status".
const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

}  // namespace

LocalHttpServer::LocalHttpServer(Behaviour behaviour) : behaviour_(behaviour) {
  // Port 0 lets the system pick a free port, which Address reads back. Failing to listen throws,
  // so no test runs without a server.
  if (!server_.listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("cannot listen on 127.0.0.1");
  QObject::connect(&server_, &QTcpServer::newConnection, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      // The buffer is per socket and shared with the lambda. It is needed because a request head
      // can arrive over several reads.
      auto received = std::make_shared<QByteArray>();
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
        *received += socket->readAll();
        const qsizetype end = received->indexOf("\r\n\r\n");
        if (end < 0) return;
        QByteArray head = received->left(end);
        // Clearing drops any bytes after the head, such as a body; only the head is parsed.
        received->clear();
        Answer(socket, head);
      });
      // Deleted once the peer disconnects; a NeverAnswer socket stays open until the client closes
      // it.
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

void LocalHttpServer::Serve(const std::string& path, std::vector<Response> responses) {
  // Serving a path again replaces its responses and starts them over from the first.
  responses_[path] = std::move(responses);
  served_[path] = 0;
}

std::string LocalHttpServer::Address() const { return "127.0.0.1:" + std::to_string(server_.serverPort()); }

std::vector<std::string> LocalHttpServer::RequestedPaths() const {
  std::vector<std::string> paths;
  for (const Request& request : requests_) paths.push_back(request.path);
  return paths;
}

std::string LocalHttpServer::ClosedAddress() {
  // Binds a free port and releases it at once, so a connection there is refused unless something
  // else takes the port in between.
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return "127.0.0.1:" + std::to_string(port);
}

void LocalHttpServer::Answer(QTcpSocket* socket, const QByteArray& head) {
  // Splitting on '\n' leaves a trailing '\r' on each line, which trimmed() removes. "GET /flags
  // HTTP/1.1" gives method "GET" and path "/flags".
  const QList<QByteArray> lines = head.split('\n');
  Request request;
  const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
  request.method = requestLine.value(0).toStdString();
  request.path = requestLine.value(1).toStdString();
  for (qsizetype i = 1; i < lines.size(); ++i) {
    // Lines without a colon, such as the empty last one, are skipped. Names are lower-cased, and a
    // repeated header keeps its last value.
    const qsizetype colon = lines[i].indexOf(':');
    if (colon < 0) continue;
    request.headers[lines[i].left(colon).trimmed().toLower().toStdString()] =
        lines[i].mid(colon + 1).trimmed().toStdString();
  }
  requests_.push_back(request);
  // The request is recorded before this return, so RequestedPaths still shows requests that were
  // never answered.
  if (behaviour_ == Behaviour::NeverAnswer) return;  // the socket stays open and silent

  // Used for a path never served, or one served with an empty list.
  Response response{404, "not found", {}};
  auto found = responses_.find(request.path);
  if (found != responses_.end() && !found->second.empty()) {
    std::size_t& turn = served_[request.path];
    // The index is clamped so the last response repeats once the list runs out: with two
    // responses, turns 0, 1 and 2 give responses 0, 1 and 1.
    response = found->second[std::min(turn, found->second.size() - 1)];
    ++turn;
  }
  QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + Reason(response.status) + "\r\n";
  // Content-Length marks where the body ends, and Connection: close matches the disconnect after
  // writing.
  out += "Content-Length: " + QByteArray::number(qsizetype(response.body.size())) + "\r\n";
  out += "Connection: close\r\n";
  for (const auto& [name, value] : response.headers) out += QByteArray::fromStdString(name + ": " + value + "\r\n");
  out += "\r\n";
  out += QByteArray::fromStdString(response.body);
  socket->write(out);
  socket->disconnectFromHost();
}

}  // namespace qorvane::testing
