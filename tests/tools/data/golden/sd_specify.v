// hdlx2: -m v2001
// System timing checks: argument counts and required arguments.
module timing(input a, b, c);
  reg n;
  specify
    $setup(a, b);
    $width(a, );
    $hold(a, b, 1, n, 5);
    $period(a);
    $setuphold(a, b, 1, 2, n);
    $recovery(a, b, 3);
    $nochange(a, b, 0, 0);
  endspecify
endmodule
