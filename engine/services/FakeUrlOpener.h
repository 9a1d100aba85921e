#pragma once

#include <string>
#include <vector>

#include "engine/services/UrlOpener.h"

namespace engine {

// Records the addresses that passed the checks, as the desktop opener would have started them.
class FakeUrlOpener : public UrlOpener {
 public:
  const std::vector<std::string>& opened() const { return opened_; }
  void Clear() { opened_.clear(); }

 protected:
  bool Launch(const std::string& url) override {
    opened_.push_back(url);
    return true;
  }

 private:
  std::vector<std::string> opened_;
};

}  // namespace engine
