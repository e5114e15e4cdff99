// MD5 digests through OpenSSL's EVP interface.
#include "core/md5digest.h"

#include <openssl/evp.h>

// Keeps one OpenSSL digest context per object, released through this deleter. The context is
// initialised on construction and again after each result, so the object can take its next digest
// at once.
void Md5Digest::Free::operator()(evp_md_ctx_st *context) const
{
    EVP_MD_CTX_free(context);
}

Md5Digest::Md5Digest()
    : m_context(EVP_MD_CTX_new())
{
    reset();
}

Md5Digest::~Md5Digest() = default;

void Md5Digest::reset()
{
    EVP_DigestInit_ex(m_context.get(), EVP_md5(), nullptr);
}

void Md5Digest::addData(const char *data, qint64 length)
{
    if (length > 0)
        EVP_DigestUpdate(m_context.get(), data, size_t(length));
}

QByteArray Md5Digest::hexResult()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(m_context.get(), digest, &length);
    reset();
    // fromRawData() only borrows the stack buffer; toHex() makes the copy that outlives it, 16
    // bytes becoming 32 digits.
    return QByteArray::fromRawData(reinterpret_cast<const char *>(digest), int(length)).toHex();
}

QByteArray Md5Digest::hex(const QByteArray &data)
{
    Md5Digest digest;
    digest.addData(data);
    return digest.hexResult();
}
