{\rtf1\ansi\ansicpg1252\deff0\deflang1036
{\fonttbl{\f0\fswiss\fcharset0 Arial;}}
{\info{\title Enveloppe}}
\paperw12472\paperh6236\landscape\margl567\margr567\margt567\margb567
\viewkind4\uc1
\pard\plain\f0\fs16 [Vos nom et adresse d'exp\'e9diteur]\par
\pard\li5669\sb1984\fs24 /nom/\par
\pard\li5669 /adresse/\par
\trowd\trleft5669\trgaph57\trrh397
\clbrdrt\brdrs\brdrw10\clbrdrl\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\clbrdrr\brdrs\brdrw10\cellx6066
\clbrdrt\brdrs\brdrw10\clbrdrl\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\clbrdrr\brdrs\brdrw10\cellx6463
\clbrdrt\brdrs\brdrw10\clbrdrl\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\clbrdrr\brdrs\brdrw10\cellx6860
\clbrdrt\brdrs\brdrw10\clbrdrl\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\clbrdrr\brdrs\brdrw10\cellx7257
\clbrdrt\brdrs\brdrw10\clbrdrl\brdrs\brdrw10\clbrdrb\brdrs\brdrw10\clbrdrr\brdrs\brdrw10\cellx7654
\cellx11338
\pard\intbl\qc /cp1/\cell
\pard\intbl\qc /cp2/\cell
\pard\intbl\qc /cp3/\cell
\pard\intbl\qc /cp4/\cell
\pard\intbl\qc /cp5/\cell
\pard\intbl\ql\li170 /ville/\cell
\row
\pard\par
}
