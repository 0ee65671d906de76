-- Names that meet in an architecture's region and its entity's: the architecture is named like
-- a port, a generic and its entity.
entity named_like_port is
  generic (g : integer := 1);
  port (a : in bit; y : out bit);
end named_like_port;

architecture a of named_like_port is
begin
  y <= a;
end a;

architecture g of named_like_port is
begin
  y <= not a;
end architecture g;

entity self_named is
  port (x : in bit; z : out bit);
end self_named;

architecture self_named of self_named is
begin
  z <= x;
end self_named;
