#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/network/network_manager.h"
#include "core/network/packets.h"
#include "core/util/json_fields.h"

/// One request on its way to a server, and the answer on its way back.
class WebCommandBase {
 public:
  static constexpr double DefaultTimeout = 10;

  virtual ~WebCommandBase() = default;

  /// Gives the command the next number: 1, 2, 3 and so on, whichever thread asks.
  void MakeKey();
  void SetResponseStringData(std::string data);
  void SetResponseByteData(std::string bytes);

  virtual void Pack() {}
  virtual void UnPack(bool /*compressed*/) {}
  virtual void Complete() {}

  /// The 16-bit units of a text, low byte first.
  static std::string GetBytes(std::u16string_view text);

  std::string AES128Key;
  int CommandKey = -1;
  bool IgnoreNetworkOrder = false;
  bool IsRetComressed = false;
  bool IsRetry = false;
  std::shared_ptr<const ReqPacketBase> reqBase;
  bool requestBodyJson = false;
  std::string RequestString;
  std::string ResponseByteData;
  std::string ResponseStringData;
  double TimeOut = 0;
  std::string URL;
};

/// Is given the response, or null when there is none.
template <class Response>
using NetReqCompleteHandler = Action<const Response*>;

/// Whoever builds a command includes "core/network/packet_json.h".
template <class Response>
class WebCommand : public WebCommandBase {
 public:
  using Handler = NetReqCompleteHandler<Response>;

  /// With the request as a JSON body.
  static WebCommand MakeCommand(const std::string& subUrl, const auto& req, Handler callback, bool tryRetry = false) {
    WebCommand command(subUrl, req, std::move(callback), tryRetry, NetworkManager::Instance().URL + subUrl);
    command.requestBodyJson = true;
    return command;
  }

  static WebCommand MakeForm(const std::string& subUrl, const auto& req, Handler callback, bool testMapTool = false,
                             bool tryRetry = false, bool ignoreNetworkOrder = false) {
    const NetworkManager& network = NetworkManager::Instance();
    const std::string& server = testMapTool ? network.MapToolURL : network.URL;
    WebCommand command(subUrl, req, std::move(callback), tryRetry, server + subUrl);
    command.IsRetComressed = req.zip == 1;
    command.IgnoreNetworkOrder = ignoreNetworkOrder;
    return command;
  }

  static WebCommand MakeFormForMapTool(const std::string& subUrl, const auto& req, Handler callback, bool tryRetry) {
    const std::string url = NetworkManager::Instance().MapToolURL + subUrl + "?is_mobile=m";
    return WebCommand(subUrl, req, std::move(callback), tryRetry, url);
  }

  WebCommand& AES128(std::string key) {
    AES128Key = std::move(key);
    return *this;
  }

  void MakeParam(std::string url) {
    URL = std::move(url);
    TimeOut = DefaultTimeout;
    MakeKey();
  }

  void Pack() override {
    reqBase = req;
    RequestString = writeRequest();
  }

  /// An error is passed on only when it is one of the cipher.
  void Complete() override {
    if constexpr (IPacketBaseError<Response>) {
      if (res && res->IsError() && res->crypt_fail <= 0) return;
    }
    OnComplete(res ? &*res : nullptr);
  }

  Handler OnComplete;
  std::shared_ptr<const ReqPacketBase> req;
  std::optional<Response> res;
  std::string SubUrl;

 private:
  template <class Request>
  WebCommand(std::string subUrl, const Request& request, Handler callback, bool tryRetry, std::string url)
      : OnComplete(std::move(callback)), SubUrl(std::move(subUrl)) {
    const auto kept = std::make_shared<const Request>(request);
    req = kept;
    writeRequest = [kept] { return json_fields::ToText(*kept); };
    IsRetry = tryRetry;
    MakeParam(std::move(url));
    AES128(NetworkManager::Instance().GetPacketKey());
  }

  std::function<std::string()> writeRequest;
};
