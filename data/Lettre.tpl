{\rtf1\ansi\ansicpg1252\deff0\deflang1036
{\fonttbl{\f0\froman\fcharset0 Times New Roman;}}
{\info{\title Lettre}}
\paperw11906\paperh16838\margl1417\margr1417\margt1134\margb1134
\viewkind4\uc1
\pard\plain\f0\fs24 [Vos pr\'e9nom et nom]\par
[Votre adresse]\par
[Votre code postal et votre ville]\par
[Votre t\'e9l\'e9phone et votre courriel]\par
\pard\li5103\sb720 /nom/\par
\pard\li5103 /adresse/\par
/codepostal/ /ville/\par
\pard\sb720 R\'e9f. : /reference/\par
\pard\qr\sb240 [Lieu], le /datejour/\par
\pard\sb480 {\b Objet :} [l'objet de votre lettre]\par
\pard\sb480 Madame, Monsieur,\par
\pard\sb240\fi567 [Le texte de votre lettre.]\par
\pard\sb240\fi567 Je vous prie d'agr\'e9er, Madame, Monsieur, l'expression de mes salutations distingu\'e9es.\par
\pard\li5103\sb720 [Votre signature]\par
}
