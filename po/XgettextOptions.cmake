# How the messages of qorvane-cli are taken from its sources, shared by the
# target that writes po/qorvane-cli.pot and the test that checks it. The
# keywords are those of cli/Translate.h; locations name the file only, so
# that the template changes when a message does, not when a line moves.
set(QORVANE_XGETTEXT_OPTIONS
  --language=C++ --from-code=UTF-8
  --keyword --keyword=N_ --keyword=Translate
  --add-location=file
  --package-name=qorvane-cli --package-version=${QORVANE_VERSION}
  --msgid-bugs-address=maintainers@qorvane.example
  --copyright-holder=Qorvane)
