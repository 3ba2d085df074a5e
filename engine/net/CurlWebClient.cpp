/*
 * Performs a blocking GET by driving a single libcurl easy handle through a multi handle, which
 * lets another thread interrupt the wait. Get sets the options, loops over perform and poll until
 * the transfer ends, fails or is stopped, then turns the outcome into a WebResponse. OnWrite
 * gathers the body and enforces the size limit as data arrives. Handles and buffers are local to
 * each call, so calls share only the one-time libcurl initialisation.
 */
#include "engine/net/CurlWebClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace engine {

namespace {

struct Body {
    std::string text;
    size_t maxBytes = 0;
    bool tooLarge = false;
};

size_t OnWrite(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    const size_t bytes = size * count;
    // The text never outgrows maxBytes, so the subtraction cannot wrap, whereas adding the sizes
    // could. With a limit of 10 and 8 held, 2 more bytes fit and 3 end the transfer.
    if (bytes > body->maxBytes - body->text.size()) {
        body->tooLarge = true;
        return 0;  // anything short of `bytes` ends the transfer
    }
    body->text.append(data, bytes);
    return bytes;
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

WebResponse Failure(std::string error, long responseCode = 0) {
    WebResponse response;
    response.responseCode = responseCode;
    response.error = std::move(error);
    return response;
}

}  // namespace

CurlWebClient::CurlWebClient() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

WebResponse CurlWebClient::Get(const std::string& url, const WebRequestOptions& options,
                               std::stop_token stop) {
    // libcurl reads a timeout of 0 as no limit, so it must not get that far.
    if (options.timeout.count() <= 0)
        return Failure("A timeout of " + std::to_string(options.timeout.count()) +
                       " ms was refused");
    if (stop.stop_requested()) return Failure("The request was stopped");

    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!easy || !multi) return Failure("The web client could not start");

    char errorText[CURL_ERROR_SIZE] = {};
    Body body;
    body.maxBytes = options.maxBytes;
    CURL* e = easy.get();
    // The chain stops at the first option libcurl rejects. The file size option can refuse early
    // when the server announces a length; OnWrite covers bodies whose length is not known
    // beforehand.
    const bool set =
        curl_easy_setopt(e, CURLOPT_URL, url.c_str()) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, options.protocols.c_str()) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, options.protocols.c_str()) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count())) ==
            CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "") == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes)) ==
            CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnWrite) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &body) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorText) == CURLE_OK;
    if (!set) return Failure("The request for \"" + url + "\" could not be set up");

    CURLM* m = multi.get();
    if (curl_multi_add_handle(m, e) != CURLM_OK) return Failure("The request could not start");

    CURLcode result = CURLE_OK;
    bool done = false;
    bool stopped = false;
    std::string multiError;
    {
        // Wakes the poll below the moment a stop is requested.
        std::stop_callback wake(stop, [m] { curl_multi_wakeup(m); });
        while (!done) {
            int running = 0;
            CURLMcode code = curl_multi_perform(m, &running);
            int queued = 0;
            // The result is copied out at once, because the message is no longer valid after the
            // handle is removed.
            while (CURLMsg* message = curl_multi_info_read(m, &queued)) {
                if (message->msg == CURLMSG_DONE) {
                    result = message->data.result;
                    done = true;
                }
            }
            // Skipped once done, to avoid a pointless wait. A wakeup sent before the poll begins
            // is remembered and makes it return at once, so a stop arriving in between is not
            // lost.
            if (code == CURLM_OK && !done) code = curl_multi_poll(m, nullptr, 0, 1000, nullptr);
            if (code != CURLM_OK) {
                multiError = curl_multi_strerror(code);
                break;
            }
            // A transfer that has already finished wins over a stop request.
            if (!done && stop.stop_requested()) {
                stopped = true;
                break;
            }
        }
    }
    // The stop callback went out of scope above, and its destructor waits for a callback running
    // on another thread, so no wakeup can reach the multi handle after it is destroyed.
    curl_multi_remove_handle(m, e);

    if (stopped) return Failure("The request was stopped");
    if (!multiError.empty()) return Failure(multiError);
    long status = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    // Tested before the general error, since a transfer cut short by OnWrite would otherwise be
    // reported as a write failure.
    if (body.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        return Failure("The page is larger than " + std::to_string(options.maxBytes) + " bytes",
                       status);
    // The error buffer can stay empty, in which case libcurl's generic text for the code is used.
    if (result != CURLE_OK)
        return Failure(errorText[0] ? errorText : curl_easy_strerror(result), status);
    // An HTTP error is still a completed transfer for libcurl. A 404 ends here with responseCode
    // 404 and without the page's text.
    if (status < 200 || status > 299)
        return Failure("The server answered with status " + std::to_string(status), status);

    WebResponse response;
    response.ok = true;
    response.responseCode = status;
    response.text = std::move(body.text);
    return response;
}

}  // namespace engine
