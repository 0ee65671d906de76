// Handle comparisons, null checks, handle assignment and the conditional operator on handles.
module cls_handle_ops;
  class node;
    int v;
    node next;
  endclass
  node a, b, c;
  bit same;
  initial begin
    a = new;
    b = a;
    same = (a == b) && (a !== null) && !(b != a) && (c === null);
    c = same ? a : null;
    if (c) c.v = 1;
    if (!c.next) c.next = new;
    a.next.next = (a.next == null) ? null : a;
    c = null;
  end
endmodule
