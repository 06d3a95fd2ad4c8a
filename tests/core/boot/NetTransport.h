/*
 * Makes TimeHelper read through a blocking httplib GET: a failed request returns its error text,
 * an answer returns its headers whatever the status.
 */
#pragma once
// The transport the clock tests read through.
#include <httplib.h>

#include "core/TimeHelper.h"

inline void UseNetTransport() {
    TimeHelper::SetTransport(
        [](const std::string& url, int timeoutMs) {
            TimeReply reply;
            // Searching past the "//" finds the slash that opens the path; the URL needs one, as
            // substr throws without it.
            auto slash = url.find('/', url.find("//") + 2);
            httplib::Client cli(url.substr(0, slash));
            cli.set_connection_timeout(0, timeoutMs * 1000);
            cli.set_read_timeout(0, timeoutMs * 1000);
            auto res = cli.Get(url.substr(slash));
            if (!res) {
                reply.error = httplib::to_string(res.error());
                return reply;
            }
            reply.ok = true;
            for (const auto& h : res->headers) reply.headers.emplace_back(h.first, h.second);
            return reply;
        },
        [] { return true; });
}
