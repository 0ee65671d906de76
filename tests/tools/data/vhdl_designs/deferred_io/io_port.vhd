library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.board_pkg.all;

entity io_port is
  generic (DEPTH : positive := 12; ADDR_W : natural := 0);
  port (
    clk    : in std_logic;
    oe     : in std_logic := '0';
    dout   : in std_logic_vector(7 downto 0) := (others => '0');
    pins   : inout std_logic_vector(7 downto 0);
    din    : out std_logic_vector(7 downto 0);
    count  : buffer unsigned(3 downto 0);
    addr   : out std_logic_vector(ADDR_W - 1 downto 0)
  );
end entity;

architecture rtl of io_port is
begin
  pins <= dout when oe = '1' else (others => 'Z');
  din <= pins;
  process (clk)
  begin
    if rising_edge(clk) then
      if count = DEPTH - 1 then
        count <= (others => '0');
      else
        count <= count + 1;
      end if;
    end if;
  end process;
  addr <= std_logic_vector(resize(count, ADDR_W));
end architecture;
