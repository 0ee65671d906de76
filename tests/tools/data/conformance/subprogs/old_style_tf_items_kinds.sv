// Subroutines with their formals declared as items in the body: typed items, several in one
// declaration, items with unpacked dimensions, var items, a const ref item, a string item,
// and calls binding the items by position and by name.
module sp_old_style_items;
  function automatic int sum3;
    input int a;
    input int b, c;
    sum3 = a + b + c;
  endfunction
  task automatic copy_row;
    input var logic [7:0] src [4];
    output logic [7:0] dst [4];
    const ref int count;
    foreach (dst[i]) dst[i] = i < count ? src[i] : '0;
  endtask
  function void note;
    input string msg;
    $display(msg);
  endfunction : note
  logic [7:0] s [4] = '{1, 2, 3, 4}, d [4];
  int n = 2, r;
  initial begin
    r = sum3(1, 2, 3) + sum3(.c(3), .a(1), .b(2));
    copy_row(s, d, n);
    note("x");
  end
endmodule
