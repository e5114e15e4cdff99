/* The measuring script's baseline: a plain C reader of a sensor's main link. It takes the framed stream as it comes,
 * checks each packet's sum and joins the packets into messages, and counts the messages that carry a picture. On
 * SIGTERM or SIGINT it prints "messages N pictures M" and ends.
 *   plainreader ADDRESS [PORT]        (port 10001 by default) */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

/* Bytes from recv collect in one buffer, and the parse loop in main takes complete packets off its
   front. append joins their payloads in a single Message, which packet index 0 empties and the
   last index completes. What is left of a partial packet moves to the front of the buffer before
   the next recv. The signal handler shares only g_stop with that loop, so the totals are printed
   after the loop ends. */
enum { HeaderBytes = 50, TrailerBytes = 2, MaxPayload = 1300, ReadPiece = 1 << 20 };
static const unsigned char Sync[4] = { 0xAA, 0x55, 0xAB, 0xCD };

static volatile sig_atomic_t g_stop = 0;

static void stop(int sig)
{
    (void)sig;
    g_stop = 1;
}

static uint32_t le32(const unsigned char *p)
{
    /* The casts come before the shifts because a byte of 0x80 or more, promoted to int, would
       overflow when shifted by 24. */
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

struct Message {
    unsigned char *data;
    size_t size, capacity;
    uint32_t jsonLen;
};

static int append(struct Message *m, const unsigned char *bytes, size_t n)
{
    if (m->size + n > m->capacity) {
        /* Doubling keeps reallocations rare: 50 payloads of 1300 bytes fit the first 65536, and
           the 51st needs 66300, so the capacity becomes 131072. */
        size_t capacity = m->capacity ? m->capacity * 2 : 1 << 16;
        while (capacity < m->size + n)
            capacity *= 2;
        /* The result goes to a separate pointer because a failed realloc leaves the old block
           allocated, and m->data must still own it. */
        unsigned char *grown = realloc(m->data, capacity);
        if (!grown)
            return 0;
        m->data = grown;
        m->capacity = capacity;
    }
    memcpy(m->data + m->size, bytes, n);
    m->size += n;
    return 1;
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s ADDRESS [PORT]\n", argv[0]);
        return 2;
    }
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = stop; /* no SA_RESTART: a waiting recv returns */
    sigaction(SIGTERM, &action, NULL);
    sigaction(SIGINT, &action, NULL);

    struct sockaddr_in sensor;
    memset(&sensor, 0, sizeof sensor);
    sensor.sin_family = AF_INET;
    sensor.sin_port = htons((uint16_t)(argc > 2 ? atoi(argv[2]) : 10001));
    if (inet_pton(AF_INET, argv[1], &sensor.sin_addr) != 1) {
        fprintf(stderr, "%s: not an IPv4 address\n", argv[1]);
        return 2;
    }
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0 || connect(fd, (struct sockaddr *)&sensor, sizeof sensor) != 0) {
        perror("connect");
        return 1;
    }
    printf("connected\n");
    /* Stdout is fully buffered when it is a pipe or file, so without the flush this line would not
       appear until later. */
    fflush(stdout);

    unsigned char *pending = malloc(2 * ReadPiece);
    size_t held = 0;
    struct Message message = { NULL, 0, 0, 0 };
    unsigned long long messages = 0, pictures = 0;
    while (!g_stop && pending) {
        const ssize_t got = recv(fd, pending + held, 2 * ReadPiece - held, 0);
        /* Zero means the peer closed the connection; a negative result covers errors and a recv
           interrupted by a signal. Both lead to the summary. */
        if (got <= 0)
            break;
        held += (size_t)got;
        size_t at = 0;
        while (held - at >= HeaderBytes) {
            if (memcmp(pending + at, Sync, sizeof Sync) != 0) {
                ++at; /* out of step: look for the next sync word */
                continue;
            }
            const unsigned char *header = pending + at;
            /* Little-endian: bytes 0x14 0x05 give 1300, the largest length accepted. */
            const size_t length = (size_t)header[7] | (size_t)header[8] << 8;
            if (length > MaxPayload) {
                ++at;
                continue;
            }
            /* A full-sized packet takes 50 + 1300 + 2 = 1352 bytes, so a wait for more data holds
               back at most 1351 and leaves recv ample room. */
            if (held - at < HeaderBytes + length + TrailerBytes)
                break;
            unsigned char sum = 0;
            for (size_t i = 0; i < HeaderBytes + length; ++i)
                sum = (unsigned char)(sum + header[i]);
            if (header[HeaderBytes + length] == sum && header[HeaderBytes + length + 1] == 0) {
                const uint32_t count = le32(header + 9), index = le32(header + 13);
                if (index == 0) {
                    /* Only the size is reset; the allocation is reused for the next message. */
                    message.size = 0;
                    message.jsonLen = le32(header + 17);
                }
                if (!append(&message, header + HeaderBytes, length))
                    break;
                if (index + 1 == count) {
                    ++messages;
                    /* Bytes beyond the first jsonLen are the picture: with jsonLen 500, a size of
                       500 has none and 501 counts. */
                    if (message.size > message.jsonLen)
                        ++pictures;
                }
            }
            at += HeaderBytes + length + TrailerBytes;
        }
        memmove(pending, pending + at, held - at);
        held -= at;
    }
    printf("messages %llu pictures %llu\n", messages, pictures);
    fflush(stdout);
    free(message.data);
    free(pending);
    close(fd);
    return 0;
}
