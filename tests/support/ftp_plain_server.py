"""An FTP server for the tests, on 127.0.0.1 and a free port, serving one folder to one user.

Usage: ftp_plain_server.py ROOT USER PASSWORD [options]
  --read-only FOLDER        a subfolder where nothing may be written (repeatable)
  --command-log FILE        every command line received is appended to FILE as it came, PASS included
  --tls CERTIFICATE KEY     explicit TLS is offered (AUTH TLS), never required
Prints the port on the first line of its output once it listens, then serves until stopped.
"""
import argparse
import logging
import os

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer

ALL_PERMISSIONS = "elradfmwMT"


def arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("user")
    parser.add_argument("password")
    parser.add_argument("--read-only", action="append", default=[])
    parser.add_argument("--command-log")
    parser.add_argument("--tls", nargs=2, metavar=("CERTIFICATE", "KEY"))
    return parser.parse_args()


def authorizer_of(options):
    authorizer = DummyAuthorizer()
    authorizer.add_user(options.user, options.password, options.root, perm=ALL_PERMISSIONS)
    for folder in options.read_only:
        authorizer.override_perm(options.user, os.path.join(options.root, folder), perm="elr", recursive=True)
    return authorizer


class TlsDataHandler(TLS_DTPHandler):
    # curl opens TLS on a data connection before it sends the command that uses it: the handshake
    # is read while no transfer is on yet, where the library would drop the connection.
    def readable(self):
        return self._ssl_accepting or super().readable()


def logging_commands(handler, path):
    log = open(path, "a", encoding="utf-8", buffering=1)

    class LoggingHandler(handler):
        def pre_process_command(self, line, cmd, arg):
            log.write(line + "\n")
            super().pre_process_command(line, cmd, arg)

    return LoggingHandler


def main():
    options = arguments()
    handler = type("TestHandler", (TLS_FTPHandler if options.tls else FTPHandler,), {})
    if options.tls:
        handler.certfile, handler.keyfile = options.tls
        handler.dtp_handler = TlsDataHandler
        # A client resumes the control connection's TLS session on each data connection, which
        # OpenSSL refuses to a server without a session context.
        handler.get_ssl_context().set_session_id(b"velmo-tests")
    if options.command_log:
        handler = logging_commands(handler, options.command_log)
    handler.authorizer = authorizer_of(options)
    handler.auth_failed_timeout = 0.1
    logging.getLogger("pyftpdlib").setLevel(logging.WARNING)
    server = FTPServer(("127.0.0.1", 0), handler)
    print(server.socket.getsockname()[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
