#pragma once

#include <openssl/types.h>

#include <string>

namespace zv {

/// A fresh key and a self-signed certificate for 127.0.0.1, which is kept in a temporary file.
class TestCertificate {
 public:
  TestCertificate();
  ~TestCertificate();
  TestCertificate(const TestCertificate&) = delete;
  TestCertificate& operator=(const TestCertificate&) = delete;

  const std::string& File() const { return _file; }
  void InstallIn(SSL_CTX& server) const;

 private:
  EVP_PKEY* _key;
  X509* _certificate;
  std::string _file;
};

}  // namespace zv
