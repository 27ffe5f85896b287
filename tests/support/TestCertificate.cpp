/*
 * Builds the certificate in memory, signs it with its own key and writes it out as PEM, so that a
 * client can be pointed at the file while a server takes the key and certificate from memory. The
 * destructor removes the file and releases both.
 */
#include "tests/support/TestCertificate.h"

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace zv {

TestCertificate::TestCertificate()
    : _key(EVP_EC_gen("P-256")),
      _certificate(X509_new()),
      _file(std::filesystem::temp_directory_path() / "zelvantra-certificate-XXXXXX") {
  constexpr long kHour = 3600;
  X509_set_version(_certificate, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(_certificate), 1);
  // Valid from an hour ago to an hour ahead, so a clock slightly behind does not find it not yet
  // valid.
  X509_gmtime_adj(X509_getm_notBefore(_certificate), -kHour);
  X509_gmtime_adj(X509_getm_notAfter(_certificate), kHour);
  X509_set_pubkey(_certificate, _key);

  X509_NAME* name = X509_get_subject_name(_certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test"), -1, -1, 0);
  X509_set_issuer_name(_certificate, name);

  X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
  X509_add_ext(_certificate, address, -1);
  X509_EXTENSION_free(address);
  // The signature covers the fields set above, so a later change to one would invalidate it.
  X509_sign(_certificate, _key, EVP_sha256());

  // mkstemp replaces the X's inside _file itself, which is how File() comes to give the real name.
  FILE* file = fdopen(mkstemp(_file.data()), "w");
  if (!file) throw std::runtime_error("Cannot write " + _file);
  PEM_write_X509(file, _certificate);
  std::fclose(file);
}

TestCertificate::~TestCertificate() {
  std::remove(_file.c_str());
  X509_free(_certificate);
  EVP_PKEY_free(_key);
}

void TestCertificate::InstallIn(SSL_CTX& server) const {
  SSL_CTX_use_certificate(&server, _certificate);
  SSL_CTX_use_PrivateKey(&server, _key);
}

}  // namespace zv
