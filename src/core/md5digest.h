// MD5 digests as 32 lower-case hexadecimal digits, over data handed in one piece or in many.
#pragma once

#include <QByteArray>

#include <memory>

struct evp_md_ctx_st;

// One digest under construction. OpenSSL's MD5: several times faster than Qt's on large files.
class Md5Digest
{
public:
    Md5Digest();
    ~Md5Digest();
    Md5Digest(const Md5Digest &) = delete;
    Md5Digest &operator=(const Md5Digest &) = delete;

    // Starts a new digest.
    void reset();
    void addData(const char *data, qint64 length);
    void addData(const QByteArray &data) { addData(data.constData(), data.size()); }
    // The digest of everything added since the last reset, as 32 lower-case hexadecimal digits.
    QByteArray hexResult();

    static QByteArray hex(const QByteArray &data);

private:
    struct Free
    {
        void operator()(evp_md_ctx_st *context) const;
    };
    std::unique_ptr<evp_md_ctx_st, Free> m_context;
};
