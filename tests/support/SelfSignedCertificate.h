/*
 * Builds a certificate in memory with a new key for each object, and can save both as PEM files.
 * Subject and issuer are the same name, and its own key signs it, so no outside authority is
 * involved.
 */
#pragma once

#include <memory>
#include <string>

#include <openssl/pem.h>

namespace support {

/// A fresh certificate for 127.0.0.1 that nobody vouches for.
class SelfSignedCertificate {
public:
    SelfSignedCertificate() {
        X509_NAME* name = X509_get_subject_name(certificate());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(certificate(), name);
        // Valid from an hour ago to an hour ahead, which tolerates small clock differences.
        X509_gmtime_adj(X509_getm_notBefore(certificate()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate()), 3600);
        X509_set_pubkey(certificate(), key());
        // Comes last, because the signature covers the fields set above.
        X509_sign(certificate(), key(), EVP_sha256());
    }

    X509* certificate() const { return certificate_.get(); }
    EVP_PKEY* key() const { return key_.get(); }

    void save(const std::string& certificateFile, const std::string& keyFile) const {
        PEM_write_bio_X509(create(certificateFile).get(), certificate());
        // Without a cipher the key is written unencrypted, so loading it takes no password.
        PEM_write_bio_PrivateKey(create(keyFile).get(), key(), nullptr, nullptr, 0, nullptr,
                                 nullptr);
    }

private:
    // The BIO closes its file when the caller's statement ends, so both files are complete once
    // save returns.
    static std::unique_ptr<BIO, decltype(&BIO_free)> create(const std::string& file) {
        return {BIO_new_file(file.c_str(), "w"), BIO_free};
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate_{X509_new(), X509_free};
};

}  // namespace support
