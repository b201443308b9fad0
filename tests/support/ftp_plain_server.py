"""An FTP server for the tests, on 127.0.0.1 and a free port, serving one folder to one user.

Usage: ftp_plain_server.py ROOT USER PASSWORD [options]
  --read-only FOLDER        a subfolder where nothing may be written (repeatable)
  --no-delete FOLDER        a subfolder where files may be written and renamed, never deleted (repeatable)
  --command-log FILE        every command line received is appended to FILE as it came, PASS included
  --drop-uploads-after N    the data connection of an upload to a name ending in ".tmp" is closed
                            once N bytes of it were received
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
    parser.add_argument("--no-delete", action="append", default=[])
    parser.add_argument("--command-log")
    parser.add_argument("--drop-uploads-after", type=int)
    parser.add_argument("--tls", nargs=2, metavar=("CERTIFICATE", "KEY"))
    return parser.parse_args()


def authorizer_of(options):
    authorizer = DummyAuthorizer()
    authorizer.add_user(options.user, options.password, options.root, perm=ALL_PERMISSIONS)
    for folder in options.read_only:
        authorizer.override_perm(options.user, os.path.join(options.root, folder), perm="elr", recursive=True)
    for folder in options.no_delete:
        authorizer.override_perm(options.user, os.path.join(options.root, folder),
                                 perm=ALL_PERMISSIONS.replace("d", ""), recursive=True)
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


def dropping_uploads(dtp_handler, after):
    class DroppingHandler(dtp_handler):
        def handle_read_event(self):
            super().handle_read_event()
            if (self.receive and not self._closed and self.file_obj is not None
                    and self.file_obj.name.endswith(".tmp") and self.tot_bytes_received >= after):
                self._resp = ("426 Connexion de données coupée.", logging.getLogger("pyftpdlib").info)
                self.close()

    return DroppingHandler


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
    if options.drop_uploads_after is not None:
        handler.dtp_handler = dropping_uploads(handler.dtp_handler, options.drop_uploads_after)
    handler.authorizer = authorizer_of(options)
    handler.auth_failed_timeout = 0.1
    logging.getLogger("pyftpdlib").setLevel(logging.WARNING)
    server = FTPServer(("127.0.0.1", 0), handler)
    print(server.socket.getsockname()[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
