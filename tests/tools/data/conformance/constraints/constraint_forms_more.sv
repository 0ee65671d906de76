module cn_more_kinds;
  class C;
    rand int a, b;
    rand int arr [4];
    rand bit [3:0] e;
    constraint c1 { a dist { [0:9] :/ 10, [10:19] := 1 }; }
    constraint c2 { foreach (arr[i]) { arr[i] > 0; if (i > 0) arr[i] > arr[i-1]; } }
    constraint c3 { unique { a, b }; }
    constraint c4 { soft b == 3; }
    constraint c5 { e inside {[1:3], 7}; !(e inside {2}); }
    constraint c6 { a -> b > 0; (a > 0) <-> (b > 0); }
    constraint c7 { arr.sum() with (int'(item)) < 1000; arr.size() == 4; }
    constraint c8 { solve a before b; }
  endclass
endmodule
