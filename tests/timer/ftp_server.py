#!/usr/bin/env python3
"""A throw-away FTP server for the timer tests.

One account on one folder, on 127.0.0.1 and a free port, which it prints as its first line of
output. Active mode is refused, so a client must use passive mode. With --tls-cert the server
demands explicit TLS on the control and data connections (the certificate and key are made with
openssl when missing). With --stop-after N the process ends abruptly when a client starts a
further upload after N complete ones, as a server that goes away in the middle of a transfer.
"""

import argparse
import logging
import os
import subprocess
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


def make_certificate(cert, key):
    if os.path.exists(cert) and os.path.exists(key):
        return
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
         "-nodes", "-days", "1",
         "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
         "-keyout", key, "-out", cert],
        check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--tls-cert")
    parser.add_argument("--tls-key")
    parser.add_argument("--stop-after", type=int)
    args = parser.parse_args()

    logging.basicConfig(level=logging.WARNING, stream=sys.stderr)
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")

    base = FTPHandler
    if args.tls_cert:
        make_certificate(args.tls_cert, args.tls_key)
        base = TLS_FTPHandler

    uploads = [0]

    class Handler(base):
        auth_failed_timeout = 0

        def ftp_PORT(self, line):
            self.respond("502 Active mode is not served.")

        def ftp_EPRT(self, line):
            self.respond("502 Active mode is not served.")

        def ftp_STOR(self, file, mode="w"):
            if args.stop_after is not None and uploads[0] >= args.stop_after:
                os._exit(0)
            return super().ftp_STOR(file, mode)

        def on_file_received(self, file):
            uploads[0] += 1

    class DataHandler(TLS_DTPHandler):
        # A client may start TLS on the data connection before it sends its transfer command;
        # pyftpdlib would take that early handshake for a closed connection.
        def readable(self):
            return self._ssl_accepting or super().readable()

    Handler.authorizer = authorizer
    if args.tls_cert:
        Handler.certfile = args.tls_cert
        Handler.keyfile = args.tls_key
        Handler.dtp_handler = DataHandler
        Handler.tls_control_required = True
        Handler.tls_data_required = True

    server = FTPServer(("127.0.0.1", 0), Handler)
    print(server.socket.getsockname()[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
