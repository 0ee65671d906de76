// Constraints over an associative array by its keys, a queue and a dynamic array sized in
// the same block, and unique over array slices, whole arrays and scalars together.
module cn_faqu_top;
  class cn_faqu_tab;
    rand bit [7:0] by_name [string];
    rand bit [7:0] q [$];
    rand bit [7:0] dyn [];
    rand bit [7:0] fixed [4];
    rand bit [7:0] one;
    constraint c_sizes { q.size() == 3; dyn.size() inside {[2:5]}; }
    constraint c_keys { foreach (by_name[k]) by_name[k] < 8'd50; }
    constraint c_q { foreach (q[i]) q[i] > i; }
    constraint c_dyn { foreach (dyn[j]) j > 0 -> dyn[j] > dyn[j - 1]; }
    constraint c_uniq { unique {fixed[0:1], q, one}; unique {dyn}; }
    function new();
      by_name["a"] = 0;
      by_name["b"] = 0;
    endfunction
  endclass
  cn_faqu_tab t = new;
  initial if (!t.randomize()) $error("randomize");
endmodule
