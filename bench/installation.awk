# A list of n rows shaped as an installation: a point of connection per 1000 rows, a board per
# 50 fed from it, the other rows fed from their board.
#   awk -v n=100000 -f bench/installation.awk
BEGIN {
  print "Beteckning;Matas från;Längd;Ik1 min;Ik3 max;Brytförmåga"
  for (i = 0; i < n; i++) {
    if (i % 1000 == 0) { p = "P" i; print p ";;30;6000;10000;25" }
    else if (i % 50 == 0) { b = "B" i; print b ";" p ";20;;;10" }
    else print "F" i ";" b ";15;;;6"
  }
}
