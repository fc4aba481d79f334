#!/usr/bin/python3
# A throw-away FTP server on loopback for the exchange tests: one user with a password whose login
# folder is the given folder, plain or with TLS (a self-signed certificate for 127.0.0.1 and
# localhost is made at start into the certificate file named). It prints "PORT <n>" once it
# listens and runs until it is ended.
import argparse
import logging
import os
import subprocess
import sys
import tempfile

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import DTPHandler, FTPHandler, ThrottledDTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


class HandshakeFirstDTP(TLS_DTPHandler):
    # A client may start the data channel's TLS handshake before it sends the transfer command
    # (libcurl does); the stock handler takes that early data for a closed connection.
    def readable(self):
        if self._ssl_accepting:
            return True
        return super().readable()


EXTRA_NAMES = []


class StalledDTP(DTPHandler):
    # A data channel that opens and then sends nothing: a transfer that has stalled.
    def writable(self):
        return False

    def use_sendfile(self):
        return False


class ListingWithExtras(AbstractedFS):
    # A hostile server's listing: names that are no files of the folder ("../evil", "a/b").
    def listdir(self, path):
        return list(super().listdir(path)) + EXTRA_NAMES


SIZE_ANSWER = None


def with_size_answer(handler):
    # A server that does not tell a file's size (SIZE refused), or tells a size of its own choice:
    # the client must stop at its limit while the data come, or refuse before they do.
    class SizeAnswer(handler):
        def ftp_SIZE(self, path):
            if SIZE_ANSWER == "none":
                self.respond("502 SIZE not implemented.")
            else:
                self.respond("213 %s" % SIZE_ANSWER)
    return SizeAnswer


def make_certificate(path):
    key = path + ".key"
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
         "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1",
         "-keyout", key, "-out", path],
        check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return key


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--root", help="the login folder; a throw-away folder when not given")
    p.add_argument("--user", required=True)
    p.add_argument("--password", required=True)
    p.add_argument("--port", type=int, default=0)
    p.add_argument("--tls-cert", help="make a self-signed certificate here and require TLS")
    p.add_argument("--extra-name", action="append", default=[],
                   help="a name the listing shows beside the folder's files")
    p.add_argument("--rate", type=int, default=0,
                   help="plain FTP only: send the data of a file at this many bytes a second")
    p.add_argument("--stall", action="store_true",
                   help="plain FTP only: open the data channel of a file, then send nothing")
    p.add_argument("--size-answer",
                   help="answer SIZE with this number of bytes, or refuse it with \"none\"")
    a = p.parse_args()
    EXTRA_NAMES.extend(a.extra_name)
    global SIZE_ANSWER
    SIZE_ANSWER = a.size_answer
    if not a.root:
        a.root = tempfile.mkdtemp(prefix="korv-ftp-")
        print("ROOT %s" % a.root, flush=True)
    logging.basicConfig(level=logging.DEBUG if os.environ.get("FTP_TESTSERVER_DEBUG") else logging.ERROR)
    auth = DummyAuthorizer()
    auth.add_user(a.user, a.password, a.root, perm="elradfmw")
    if a.tls_cert:
        key = make_certificate(a.tls_cert)
        handler = TLS_FTPHandler
        handler.certfile = a.tls_cert
        handler.keyfile = key
        handler.tls_control_required = True
        handler.tls_data_required = True
        handler.dtp_handler = HandshakeFirstDTP
    else:
        handler = FTPHandler
        if a.rate:
            ThrottledDTPHandler.write_limit = a.rate
            handler.dtp_handler = ThrottledDTPHandler
        elif a.stall:
            handler.dtp_handler = StalledDTP
    if a.size_answer:
        handler = with_size_answer(handler)
    handler.authorizer = auth
    # A refused login answers at once; the tests do not wait out a guessing brake.
    handler.auth_failed_timeout = 0
    handler.abstracted_fs = ListingWithExtras
    server = FTPServer(("127.0.0.1", a.port), handler)
    print("PORT %d" % server.address[1], flush=True)
    # The test that started the server ends it; it also ends when the test's pipe closes.
    try:
        server.serve_forever(handle_exit=True)
    finally:
        server.close_all()


if __name__ == "__main__":
    sys.exit(main())
