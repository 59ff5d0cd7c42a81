#!/usr/bin/perl
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# What the public headers in DIR declare that a library's symbols do not show,
# read from their text (comments and preprocessor lines dropped, classes found
# by their braces). One line each:
#   headers.pl private DIR  "Class::Name" for each private member function
#   headers.pl inline DIR   what a caller compiles into its own code:
#       "constant NAME VALUE"  a constexpr or static const, or a macro whose value is a literal
#       "enum HEADER NAME"     an enumeration (its values are in the library's debug information)
#       "field CLASS MEMBER"   a field that an inline member function reads or writes
#       "field CLASS *"        every field: an inline copy constructor or destructor
#                              (also an implicit one) touches them all
use strict;
use warnings;

my ($mode, $dir) = @ARGV;
($mode // '') =~ /^(private|inline)$/ && defined $dir or die "usage: headers.pl private|inline DIR\n";
opendir(my $handle, $dir) or die "$dir: $!\n";
my @headers = sort grep { /\.h$/ } readdir $handle;
my %seen;

# The text from the brace at $start to its match, and the position after it.
sub block {
    my ($text, $start) = @_;
    my $depth = 0;
    for my $i ($start .. length($text) - 1) {
        my $c = substr($text, $i, 1);
        $depth++ if $c eq '{';
        next unless $c eq '}' && --$depth == 0;
        return (substr($text, $start + 1, $i - $start - 1), $i + 1);
    }
    die "unbalanced braces\n";
}

sub emit { my $line = shift; print "$line\n" unless $seen{$line}++ }

sub members {
    my ($class, $kind, $body) = @_;
    my $access = $kind eq 'class' ? 'private' : 'public';
    my ($head, @blocks) = ('');
    my ($destructor, $copy) = (0, 0);
    my $i = 0;
    my $statement = sub {
        $head =~ s/^\s+//;
        while ($head =~ s/^(public|private|protected)\s*:(?!:)\s*//) { $access = $1 }
        return if $head eq '' || $head =~ /^(friend|typedef|using|class|struct|enum|union|static_assert)\b/;
        my $inline = @blocks || $head =~ /=\s*default\s*$/;
        $copy = 1 if $head =~ /^(?:explicit\s+)?$class\s*\(\s*(?:const\s+)?$class\s*&/;
        $copy = 1 if $head =~ /^[\w:]*(?:NO_COPY|NoCopy)/;
        if ($head =~ /^~$class\s*\(/) {
            $destructor = 1;
            emit("field $class *") if $inline && $mode eq 'inline';
            return;
        }
        if ($head =~ /\boperator\b/) {
            emit("field $class *") if $inline && $mode eq 'inline' && $head =~ /operator\s*=\s*\(/;
            return;
        }
        return unless $head =~ /^([^=(]*?)\b(\w+)\s*\(/;
        my $name = $2;
        return if $name =~ /^(?:wx)?[A-Z0-9_]+$/; # a macro's expansion
        if ($mode eq 'private') {
            emit("${class}::$name") if $access eq 'private';
            return;
        }
        return unless $inline;
        if ($name eq $class && $head =~ /=\s*default\s*$/) {
            emit("field $class *");
            return;
        }
        emit("field $class $_") for map { /\b(m_\w+)/g } $head, @blocks;
    };
    while ($i < length $body) {
        my $c = substr($body, $i, 1);
        if ($c eq '{') {
            my ($inner, $after) = block($body, $i);
            push @blocks, $inner;
            $i = $after;
            # A function's body ends its declaration; a class's or an initialiser's braces do not.
            if ($head =~ /\)[^()]*$/ && $head !~ /=\s*$/) { $statement->(); ($head, @blocks) = ('') }
            next;
        }
        if ($c eq ';') { $statement->(); ($head, @blocks) = ('') }
        else { $head .= $c }
        $i++;
    }
    $statement->();
    emit("field $class *") if $mode eq 'inline' && (!$destructor || !$copy);
}

for my $header (@headers) {
    open(my $file, '<', "$dir/$header") or die "$dir/$header: $!\n";
    my $text = do { local $/; <$file> };
    $text =~ s{/\*.*?\*/}{ }gs;
    $text =~ s{//[^\n]*}{}g;
    $text =~ s/\\\n/ /g;
    if ($mode eq 'inline') {
        while ($text =~ /^[ \t]*#[ \t]*define[ \t]+(\w+)[ \t]+(.*?)[ \t]*$/mg) {
            my ($name, $value) = ($1, $2);
            emit("constant $name $value") if $value =~ /^(?:"(?:[^"\\]|\\.)*"|'(?:[^'\\]|\\.)*'|[-+]?\d[\w.]*)$/;
        }
    }
    $text =~ s/^[ \t]*#.*$//mg;
    if ($mode eq 'inline') {
        while ($text =~ /\b(?:constexpr|static\s+const)\s+[^;=(){}]*?\b(\w+)\s*=\s*([^;{}]+);/g) {
            (my $value = $2) =~ s/\s+/ /g;
            $value =~ s/ $//;
            emit("constant $1 $value");
        }
        emit("enum $header $1") while $text =~ /\benum\s+(?:class\s+|struct\s+)?(\w+)\s*(?::[^;{]*)?\{/g;
    }
    while ($text =~ /(\benum\s+)?\b(class|struct)\s+(?:\w+\s+)*?(\w+)\s*(?:final\s*)?(?::[^;{]*)?\{/g) {
        my ($enum, $kind, $class) = ($1, $2, $3);
        my ($body, $after) = block($text, $+[0] - 1);
        pos($text) = $after;
        members($class, $kind, $body) unless $enum;
    }
}
